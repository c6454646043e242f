/*
 * Waits at the lobby until the player can pay for another run, then points at the start button.
 * When a solo run opens, it hands over to StartItemTutor, which explains the first part item and
 * ends the tutorial with its key stored. The fuel is checked anew at each opening of the lobby, so
 * the tutorial may live through several of them.
 */
#include "Tutors/Events/Submarine2Tutor.h"

#include "Core/Controllers/SubmarineEventController.h"
#include "Game.h"
#include "Static/Items/Item.h"
#include "Static/MiniGames/SubmarineGameItemType.h"
#include "Static/MiniGames/SubmarineGameMap.h"
#include "Tutors/TutorHand.h"
#include "UI/ControlElements/ButtonTextIcon.h"
#include "UI/Screens/MiniGames/SubmarineGame/SubmarineGameWindow.h"
#include "UI/Screens/MiniGames/SubmarineMainWindow/SubmarineMainWindow.h"
#include "UI/Screens/MiniGames/SubmarineMainWindow/SubmarineMainWindowStation.h"
#include "User/UserData.h"
#include "User/UserItems.h"

#include "engine/scene/GameObject.h"

#include <exception>

Submarine2Tutor::Submarine2Tutor() : SubmarineEventTutor(KEY) { Begin(); }

void Submarine2Tutor::OnWindowOpen(AbstractWindow* win)
{
    if (auto* main = dynamic_cast<SubmarineMainWindow*>(win)) {
        OnSubmarineMainWindowShow(*main);
    } else if (auto* run = dynamic_cast<SubmarineGameWindow*>(win)) {
        OnSubmarineGameWindowShow(*run);
    }
}

// Fuel still flying to the counters from a reward does not count yet.
bool Submarine2Tutor::HasFuelForNextRun()
{
    const auto fuel = SubmarineEventController::FuelItem();
    const auto map = SubmarineEventController::CurSubmarineGameMap();
    const UserItems* items = Game::User != nullptr ? Game::User->Items.get() : nullptr;
    // Missing data counts as no fuel. With a need of 5, owning 5 is enough and 4 is not, and
    // without a map the answer is no whatever is owned.
    const int owned = fuel != nullptr && items != nullptr ? items->GetCount(fuel->Id, false, 1) : 0;
    return map != nullptr && owned >= map->FuelNeed;
}

void Submarine2Tutor::OnSubmarineMainWindowShow(SubmarineMainWindow& win)
{
    _mainWindow = &win;
    CloseHand();
    // Too little fuel only postpones the lesson: the tutorial stays alive and tries again when the
    // lobby next opens.
    if (!HasFuelForNextRun()) {
        return;
    }
    if (!IsCanPlay()) {
        // Ended without storing the key, so the tutorial is not marked as done.
        Dispose(false);
        return;
    }
    // Comes after both checks, so a lobby opened without a lesson is not prepared for one.
    win.Tutor1Prepare(false);
    ShowText("submarine_tut_2_start", TutorAlign::BottomRight, nullptr, CLEAR_BACK);
    SubmarineMainWindowStation* station = win.stationContent.Get();
    if (station == nullptr) {
        return;
    }
    const engine::Handle<SubmarineMainWindow> main(&win);
    ::TutorHand::CreateHandUI(&station->GetTransform(), 0)
        .Done(Guard([this, main](const engine::Handle<::TutorHand>& created) {
            ::TutorHand* hand = created.Get();
            if (hand == nullptr) {
                return;
            }
            // Stored before the checks below, since CloseHand reaches the hand only through this
            // member.
            TutorHand = created;
            SubmarineMainWindow* window = main.Get();
            SubmarineMainWindowStation* tab = window != nullptr ? window->stationContent.Get() : nullptr;
            // While the hand was being made, the player may have closed the lobby or turned to
            // another bookmark. The hand would then point at a button that is not on show, so it
            // is closed again.
            if (window == nullptr || tab == nullptr || !tab->startButton
                || window->CurrentBookmark() != SubmarineMainWindow::BM_STATION) {
                CloseHand();
                return;
            }
            // The fuel count is written just above the dive button, the tutorial's line stands at its right.
            AimHand(*hand, tab->startButton->GetTransform(), false, HAND_FROM_THE_LEFT);
        }),
            [](const std::exception_ptr&) {});
}

void Submarine2Tutor::OnSubmarineGameWindowShow(SubmarineGameWindow& win)
{
    if (IsPartyRun(win)) {
        return;
    }
    // The handle is empty when no lobby has opened during this tutorial or when it is gone. The
    // item lesson does not depend on it.
    if (SubmarineMainWindow* main = _mainWindow.Get()) {
        main->Tutor1Prepare(true);
    }
    StartItemTutor(win, &SubmarineGameItemType::IsPart, "submarine_tut_parts");
}
