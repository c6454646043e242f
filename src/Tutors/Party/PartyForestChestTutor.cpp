/*
 * Leads the player from the current forest view to the keys view and on to the first chest,
 * leaving one control open at a time. Run freezes the window and its field, GoToKeys waits for the
 * paging press, and PointAtFirstChest waits for the start press that completes the step. Both
 * waits are promises resolved from click subscriptions, which Dispose drops together with the line
 * window. Hands are created and closed through the owning tutorial, so this step holds none
 * itself.
 */
#include "Tutors/Party/PartyForestChestTutor.h"

#include "Tutors/Party/PartyForestStartTutor.h"
#include "UI/ControlElements/BasicButton.h"
#include "UI/ControlElements/ButtonText.h"
#include "UI/ControlElements/ButtonTextIcon.h"
#include "UI/Screens/MiniGames/ForestGame/GamePlay/ForestGameFieldView.h"
#include "UI/Screens/Party/Forest/PartyForestChestView.h"
#include "UI/Screens/Party/Forest/PartyForestKeysView.h"
#include "UI/Screens/Party/Forest/PartyForestWindow.h"
#include "UI/Screens/Party/Forest/PartyForestWindowGameView.h"
#include "UI/Screens/Tutors/LineTutorWindow.h"
#include "Utils/Utils.h"

#include "engine/core/Unit.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

PartyForestChestTutor::PartyForestChestTutor(PartyForestStartTutor& tutor) : ComplexTutorStep(tutor) {}

// The cast holds because the constructor accepts only a PartyForestStartTutor.
PartyForestStartTutor& PartyForestChestTutor::Forest() const { return static_cast<PartyForestStartTutor&>(Tutor); }

// The keys view lies to the left of the game view, while from the tools view the right button
// leads to it. Null means that no press is needed, and GoToKeys then resolves at once.
BasicButton* PartyForestChestTutor::KeysButton(PartyForestWindow& window)
{
    if (window.IsAtGameView()) {
        return window.leftBtn;
    }
    return window.IsAtToolsView() ? window.rightBtn : nullptr;
}

engine::Promise<void> PartyForestChestTutor::Run()
{
    PartyForestWindow* window = Forest().forestWindow.Get();
    if (window == nullptr) {
        return PartyForestStartTutor::StepFailed("no forest window");
    }
    window->CanClose.SetValue(false);
    // An empty optional differs from every tool index, so this locks all the tools.
    Forest().LockTools(std::nullopt);
    if (window->gameView != nullptr) {
        window->gameView->SetNeedHint(false);
    }
    if (ForestGameFieldView* field = Forest().FieldView()) {
        field->SetAllBlocked(true);
    }
    // The player may take any time to press the paging button, so the window is looked up again
    // through a handle afterwards.
    const engine::Handle<PartyForestWindow> shown(window);
    return GoToKeys(*window).Then(WhileAlive(_alive, [this, shown] {
        PartyForestWindow* keys = shown.Get();
        if (keys == nullptr) {
            return PartyForestStartTutor::StepFailed("the forest window has gone");
        }
        _lineWindow = Forest().ShowLineTutorWindow(LineTutorWindow::TutorAlign::TopRight, LINE, nullptr, std::nullopt, false);
        return PointAtFirstChest(*keys);
    }));
}

engine::Promise<void> PartyForestChestTutor::GoToKeys(PartyForestWindow& window)
{
    BasicButton* button = KeysButton(window);
    if (button == nullptr) {
        return engine::Promise<void>::Resolved();
    }
    // Only the button that leads to the keys stays open: in the game view the left one is unlocked
    // and the right one locked.
    for (BasicButton* paging : {static_cast<BasicButton*>(window.leftBtn), static_cast<BasicButton*>(window.rightBtn)}) {
        if (paging != nullptr) {
            paging->SetLock(paging != button);
        }
    }
    if (window.helpBtn != nullptr) {
        window.helpBtn->SetLock(true);
    }
    Forest().CreateHand(&window.GetTransform(), button->GetTransform().Position(), 0);
    engine::Promise<void> pressed;
    _pagingClick = button->onClick().Subscribe(_alive.Wrap([this, button, pressed](const engine::Unit&) {
        // Locked at once so that a second press cannot page past the keys view while the step
        // waits for the next frame.
        button->SetLock(true);
        Forest().CloseHand();
        // The view changes with this press; the step goes on once it shows.
        Utils::NextFrame().Done(_alive.Wrap([this, pressed] {
            _pagingClick.Dispose();
            Utils::ResolveOnce(pressed);
        }));
    }));
    return pressed;
}

engine::Promise<void> PartyForestChestTutor::PointAtFirstChest(PartyForestWindow& window)
{
    if (window.keysView == nullptr || window.keysView->Chests().empty()) {
        return PartyForestStartTutor::StepFailed("no chest in the keys view");
    }
    const auto& chests = window.keysView->Chests();
    // The first chest keeps its start button as the only way on. The info buttons are locked on
    // all chests, the first included, and their own hints are removed so that they do not compete
    // with the hand.
    for (std::size_t k = 0; k < chests.size(); ++k) {
        PartyForestChestView* chest = chests[k];
        if (k > 0 && chest->btnStart != nullptr) {
            chest->btnStart->SetLock(true);
        }
        if (chest->infoBtn != nullptr) {
            chest->infoBtn->SetLock(true);
        }
        chest->DestroyHint();
    }
    ButtonText* start = chests.front()->btnStart;
    if (start == nullptr) {
        return PartyForestStartTutor::StepFailed("the first chest has no start button");
    }
    Forest().CreateHand(&start->GetTransform(), start->GetTransform().Position(), 0);
    engine::Promise<void> started;
    const engine::Handle<PartyForestWindow> shown(&window);
    _chestClick = start->onClick().Subscribe(_alive.Wrap([this, shown, started](const engine::Unit&) {
        Forest().CloseHand();
        if (PartyForestWindow* forest = shown.Get()) {
            forest->CanClose.SetValue(true);
        }
        CloseLine();
        // The subscription is dropped a frame later, not from inside its own callback.
        Utils::NextFrame().Done(_alive.Wrap([this] { _chestClick.Dispose(); }));
        // Last: the step's end may dispose the tutorial, and this with it.
        Utils::ResolveOnce(started);
    }));
    return started;
}

// Clearing the handle makes a second call do nothing, which matters because both the start press
// and Dispose come here.
void PartyForestChestTutor::CloseLine()
{
    if (LineTutorWindow* line = _lineWindow.Get()) {
        line->Close();
    }
    _lineWindow = {};
}

void PartyForestChestTutor::Dispose()
{
    _pagingClick.Dispose();
    _chestClick.Dispose();
    CloseLine();
}
