/*
 * Runs a tutorial step in which the player speeds up the hens' production from the animals panel.
 * Play registers the panel handlers and then passes the current panel to OnOpenPanel by hand, so a
 * panel already open and one opened later take the same path. The _diamond flag picks what is
 * hooked: the panel's boost attempt, or the speed-up button of its process panel. The first click
 * heard through that hook ends the step, and Free closes the panel.
 */
#include "Tutors/TutorBegin/TutorScene15.h"

#include "Map/MapObjects/MapObjectCote.h"
#include "Network/Logs/ServerLogs.h"
#include "UI/Animals/AnimalsPanel.h"
#include "UI/ControlElements/ButtonText.h"
#include "UI/Floating/MapProcessPanel.h"
#include "UI/General/DragItem.h"
#include "UI/General/DragItemButton.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

#include <utility>

namespace {

constexpr float HENS_SPEEDUP_CAMERA_TIME = 2.0f;

ButtonText* HensSpeedupButton(const AnimalsPanel& panel)
{
    // Null stands both for a panel with no process panel and for one with no button; callers test
    // the result before pointing at it or hooking it.
    return panel.processPanel.Get() != nullptr ? panel.processPanel->button.Get() : nullptr;
}

} // namespace

engine::Promise<void> TutorScene15::Prepare()
{
    mapObjectCote = engine::Handle<MapObjectCote>(FindOnMap<MapObjectCote>());
    return engine::Promise<void>::Resolved();
}

void TutorScene15::Play()
{
    MoveCamera(cameraTargetPos, HENS_SPEEDUP_CAMERA_TIME).Done();
    ThinkOf(BubbleThoughtsText);
    AddPanelHandlers([this](UiPanelBase* panel) { OnOpenPanel(panel); }, [this](UiPanelBase* panel) { OnClosePanel(panel); });
    // The panel step 14 left open.
    OnOpenPanel(CurrentVariablePanel());
    ReleaseInput();
    if (currentPanel.Get() == nullptr) {
        // None after a reload at this step: the hen house must open it, or the player is stuck.
        WalkPlayer(playerTargetPos).Done();
        PointAtAndRelease(mapObjectCote.Get()).Done();
    }
}

void TutorScene15::SetControlsEnabled(AnimalsPanel& panel, bool enabled)
{
    SetDragButtonEnabled(panel.dragBuy.Get(), enabled);
    SetDragButtonEnabled(panel.feed.Get(), enabled);
    SetDragButtonEnabled(panel.collect.Get(), enabled);
}

void TutorScene15::OnOpenPanel(UiPanelBase* panel)
{
    auto* animals = dynamic_cast<AnimalsPanel*>(panel);
    if (animals == nullptr) {
        return;
    }
    RemoveTutorHand();
    // Stored before any hand is requested, because the callback that runs once the hand is made
    // reads the panel from here.
    currentPanel = engine::Handle<AnimalsPanel>(animals);
    SetGreyed(animals->animalIcon.Get());
    SetControlsEnabled(*animals, false);
    if (!_diamond) {
        if (DragItemButton* boost = animals->boost.Get()) {
            CreateTutorHand(&boost->GetTransform()).Done();
        }
        HookSpeedup(*animals);
        return;
    }
    SetDragButtonEnabled(animals->boost.Get(), false);
    if (DragItemButton* boost = animals->boost.Get(); boost != nullptr && boost->drag.Get() != nullptr) {
        SetGreyed(boost->drag->draggingItem.Get());
    }
    ButtonText* speedup = HensSpeedupButton(*animals);
    if (speedup == nullptr) {
        return;
    }
    // A click before the hand shows does not count.
    CreateTutorHand(&speedup->GetTransform()).Done(_alive.Wrap([this] {
        // The panel is read again through the handle instead of being captured, since it may have
        // gone while the hand was being made.
        if (AnimalsPanel* shown = currentPanel.Get()) {
            HookSpeedup(*shown);
        }
    }));
}

void TutorScene15::HookSpeedup(AnimalsPanel& panel)
{
    // Reopening the panel leads here again, so the earlier subscription is ended first and one
    // click is not heard twice.
    _speedupHook.Dispose();
    if (!_diamond) {
        _speedupHook = panel.OnTryBoost.Subscribe(_alive.Wrap([this] { OnClickSpeedupButton(); }));
    } else if (ButtonText* speedup = HensSpeedupButton(panel)) {
        _speedupHook = speedup->onClick().Subscribe(_alive.Wrap([this](const engine::Unit&) { OnClickSpeedupButton(); }));
    }
}

void TutorScene15::OnClickSpeedupButton()
{
    // A hook ended with a closing panel still hears clicks until the next frame.
    if (std::exchange(_spedUp, true)) {
        return;
    }
    if (AnimalsPanel* panel = currentPanel.Get()) {
        SetControlsEnabled(*panel, true);
    }
    StopThinking();
    RemoveTutorHand();
    ServerLogs::TutorStep("26_egg_energy");
    CompleteTutorial();
}

void TutorScene15::OnClosePanel(UiPanelBase* panel)
{
    if (dynamic_cast<AnimalsPanel*>(panel) == nullptr) {
        return;
    }
    RemoveTutorHand();
    EndNextFrame(_speedupHook);
    if (!finished) {
        CreateTutorHand(mapObjectCote.Get()).Done();
    }
}

engine::Promise<void> TutorScene15::Free()
{
    // The handlers go first so that the Close below does not come back through OnClosePanel, which
    // could ask for a new hand over the hen house.
    RemovePanelHandlers();
    _speedupHook.Dispose();
    if (AnimalsPanel* panel = currentPanel.Get()) {
        panel->Close();
    }
    return engine::Promise<void>::Resolved();
}
