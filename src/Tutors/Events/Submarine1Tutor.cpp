/*
 * Leads the player through a first run by reacting to windows as they open: the lobby, the run and
 * the end of the run. The order comes from those windows, not from a step counter, so each handler
 * closes the hand left by the one before it. Texts shown over the run and the score use _lift on
 * the explained element, and their close callbacks restore it. Callbacks hold windows by handle,
 * since a window may be gone when they fire. Closing the score text stores the key and ends the
 * tutorial.
 */
#include "Tutors/Events/Submarine1Tutor.h"

#include "Core/Controllers/SubmarineEventController.h"
#include "UI/ControlElements/ButtonTextIcon.h"
#include "UI/General/ItemCountView.h"
#include "UI/Screens/MiniGames/SubmarineGame/GamePlay/SubmarineGameController.h"
#include "UI/Screens/MiniGames/SubmarineGame/SubmarineEndGameWindow.h"
#include "UI/Screens/MiniGames/SubmarineGame/SubmarineGameWindow.h"
#include "UI/Screens/MiniGames/SubmarineMainWindow/SubmarineMainWindow.h"
#include "UI/Screens/MiniGames/SubmarineMainWindow/SubmarineMainWindowStation.h"
#include "Utils/Utils.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

Submarine1Tutor::Submarine1Tutor() : SubmarineEventTutor(KEY) { Begin(); }

void Submarine1Tutor::OnWindowOpen(AbstractWindow* win)
{
    if (auto* main = dynamic_cast<SubmarineMainWindow*>(win)) {
        OnSubmarineMainWindowShow(*main);
    } else if (auto* run = dynamic_cast<SubmarineGameWindow*>(win)) {
        OnSubmarineGameWindowShow(*run);
    } else if (auto* end = dynamic_cast<SubmarineEndGameWindow*>(win)) {
        OnSubmarineGameEndWindowShow(*end);
    }
}

void Submarine1Tutor::OnSubmarineMainWindowShow(SubmarineMainWindow& win)
{
    // Kept because the run's handler later calls Tutor1Prepare(true) on this same window, the
    // counterpart of the false below.
    _mainWindow = &win;
    win.Tutor1Prepare(false);
    CloseHand();
    // The text has no close callback: the next step begins when the run window opens, not when
    // this text is dismissed.
    ShowText("submarine_tut_start", TutorAlign::BottomRight, nullptr, CLEAR_BACK);
    SubmarineMainWindowStation* station = win.stationContent.Get();
    if (station != nullptr && station->startButton) {
        // The fuel count is written just above the dive button, the tutorial's line stands at its right.
        CreateHand(&station->GetTransform(), &station->startButton->GetTransform(), false, HAND_FROM_THE_LEFT);
    }
}

void Submarine1Tutor::OnSubmarineGameWindowShow(SubmarineGameWindow& win)
{
    // A party run opens a window of the same type. Returning here leaves the lobby prepared and
    // the tutorial waiting for a solo run.
    if (IsPartyRun(win)) {
        return;
    }
    if (SubmarineMainWindow* main = _mainWindow.Get()) {
        main->Tutor1Prepare(true);
    }
    CloseHand();
    SubmarineEventController::ShowAnimTutor();
    SubmarineGameController* controller = win.GameController();
    if (controller == nullptr) {
        return;
    }
    // The callback stays with the controller until half-way, so it holds the window by handle and
    // does nothing if the window is gone by then.
    const engine::Handle<SubmarineGameWindow> run(&win);
    controller->SetOnHalfCallback(Guard([this, run] {
        if (SubmarineGameWindow* window = run.Get()) {
            ShowBatteryCount(*window);
        }
    }));
}

void Submarine1Tutor::ShowBatteryCount(SubmarineGameWindow& win)
{
    SubmarineGameController* controller = win.GameController();
    if (controller != nullptr) {
        controller->SetPause(true);
    }
    const engine::Handle<SubmarineGameWindow> run(&win);
    // The run stays paused until this text closes. The callback then restores the lifted group,
    // resumes the run, leaves a lasting line in its window and removes the hand.
    LineTutorWindow* text = ShowText("submarine_tut_battery_count", TutorAlign::BottomLeft, Guard([this, run] {
        _lift.Restore();
        if (SubmarineGameWindow* window = run.Get()) {
            if (SubmarineGameController* game = window->GameController()) {
                game->SetPause(false);
            }
            window->SetTutorText(Utils::Localize("submarine_ingame_tut_text"));
        }
        CloseHand();
    }),
        std::nullopt);
    if (text == nullptr) {
        return;
    }
    // The parent of the battery element is lifted, not the element alone, so its siblings come
    // along. Without CollectBattery the group is null and Lift is still called.
    engine::GameObject* group = win.CollectBattery != nullptr ? win.CollectBattery->GetGameObject().Parent() : nullptr;
    _lift.Lift(group, &text->GetGameObject());
    if (engine::Text* counter = win._batteryText.Get()) {
        CreateHand(&text->GetTransform(), &counter->GetTransform(), true);
    }
}

void Submarine1Tutor::OnSubmarineGameEndWindowShow(SubmarineEndGameWindow& win)
{
    // Closing is blocked until the score has been explained. ShowScore allows it again on both of
    // its paths, with a text and without one.
    win.CanClose.SetValue(false);
    CloseHand();
    const engine::Handle<SubmarineEndGameWindow> end(&win);
    // Waiting for the opening animation lets the hand be aimed at elements that have reached their
    // places.
    win.OpenAnimEndPromise().Done(Guard([this, end] {
        if (SubmarineEndGameWindow* window = end.Get()) {
            ShowScore(*window);
        }
    }));
}

void Submarine1Tutor::ShowScore(SubmarineEndGameWindow& win)
{
    const engine::Handle<SubmarineEndGameWindow> end(&win);
    LineTutorWindow* text = ShowText("submarine_tut_score", TutorAlign::TopLeft, Guard([this, end] {
        if (SubmarineEndGameWindow* window = end.Get()) {
            window->CanClose.SetValue(true);
        }
        _lift.Restore();
        // The lift is restored before this call because it is a member, and the tutorial may be
        // gone afterwards. CheckTutors is static, so it can still run, and it comes after the save
        // so that a tutorial needing sub_1_tut, such as the second run's, finds that key set.
        AfterAll();
        CheckTutors();
    }),
        std::nullopt);
    if (text == nullptr) {
        // No text can show: the window must not stay unclosable.
        win.CanClose.SetValue(true);
        return;
    }
    ItemCountView* coins = win.coinItemContainer.Get();
    // Lift is called even without a coin view, with null as the element.
    _lift.Lift(coins != nullptr ? &coins->GetGameObject() : nullptr, &text->GetGameObject());
    if (coins != nullptr && coins->count) {
        // The coin is drawn above its count, the other catches and the distance below.
        CreateHand(&text->GetTransform(), &coins->count->GetTransform(), false, HAND_FROM_THE_RIGHT);
    }
}
