/*
 * Teaches the player to fill two mill slots by dragging the panel's first contract. Two paths run
 * side by side: the panel handlers set locks and show the finger, while a check on every frame
 * compares the number of running slots with the last one seen. Only the frame check completes the
 * scene, so progress counts even when no panel has been taken up. Both paths share currentPanel,
 * draggedItems and the finished flag.
 */
#include "Tutors/TutorBegin/TutorScene11.h"

#include "Map/MapObjects/MapObjectProduction.h"
#include "Network/Logs/ServerLogs.h"
#include "UI/ControlElements/BasicButton.h"
#include "UI/General/DragItem.h"
#include "UI/Production/DragItemContract.h"
#include "UI/Production/ProductionBuyMoreSlotsButton.h"
#include "UI/Production/ProductionSlotView.h"
#include "UI/Production/ProductionSlotViewActive.h"
#include "UI/Production/ProductionView.h"
#include "UI/Production/StarsPanelView.h"
#include "User/Map/Production/UserMapObjectProduction.h"
#include "Utils/Utils.h"

#include "engine/core/FrameStreams.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

#include <optional>

namespace {

constexpr float MILL_RUN_CAMERA_TIME = 1.0f;
constexpr float MILL_RUN_FINGER_DELAY = 1.0f;
constexpr int MILL_RUN_SLOTS_TO_FILL = 2;

// Gives the part of the first contract that moves under the finger, or null when the panel has no
// contracts or a piece of the chain is absent. Callers then show no finger.
engine::RectTransform* MillRunDraggingItem(const ProductionView& panel)
{
    if (panel.dragContracts.empty() || panel.dragContracts.front().Get() == nullptr) {
        return nullptr;
    }
    DragItem* drag = panel.dragContracts.front()->drag.Get();
    return drag != nullptr ? drag->draggingItem.Get() : nullptr;
}

// Where the finger leads the contract: the large cell while nothing runs,
// the second cell of the row while one slot runs, nowhere after.
std::optional<engine::Vector3> MillRunTarget(const ProductionView& panel, int running)
{
    // With nothing running but no large cell present, neither branch returns and the result is
    // empty, just as for two or more running slots.
    if (running == 0 && panel.activeSlot.Get() != nullptr) {
        return panel.activeSlot->GetTransform().Position();
    }
    if (running == 1) {
        if (ProductionSlotView* second = panel.GetProductionSlotViewAt(1)) {
            return second->GetTransform().Position();
        }
    }
    return std::nullopt;
}

} // namespace

engine::Promise<void> TutorScene11::Prepare()
{
    mapObjectProductionMill = engine::Handle<MapObjectProduction>(FindProductionOnMap("Mill"));
    return engine::Promise<void>::Resolved();
}

void TutorScene11::Play()
{
    MoveCamera(mapObjectProductionMill.Get(), MILL_RUN_CAMERA_TIME).Done();
    // Added before the walk ends, so a panel opened while the player is still walking is handled
    // too.
    AddPanelHandlers([this](UiPanelBase* panel) { OnOpenPanel(panel); }, [this](UiPanelBase* panel) { OnClosePanel(panel); });
    WalkPlayer(playerTargetPos).Done(_alive.Wrap([this] { ProcessTutor(); }));
}

void TutorScene11::ProcessTutor()
{
    PointAtAndRelease(mapObjectProductionMill.Get()).Done(_alive.Wrap([this] {
        // Ends an earlier frame stream before a new one is stored, so that only one check runs per
        // frame.
        everyUpdateSubscribe.Dispose();
        everyUpdateSubscribe = engine::FrameStreams::EveryFrame(_alive.Wrap([this] { OnEveryUpdate(); }));
    }));
}

int TutorScene11::RunningSlots() const
{
    // A mill that is absent, or whose model is not a production, counts as zero running slots, so
    // the scene keeps waiting instead of failing.
    const MapObjectProduction* mill = mapObjectProductionMill.Get();
    auto* model = mill != nullptr ? dynamic_cast<UserMapObjectProduction*>(mill->UserMapObject.get()) : nullptr;
    return model != nullptr ? static_cast<int>(model->GetAllActiveSlots().size()) : 0;
}

void TutorScene11::LockSpeedups(ProductionView& panel) const
{
    SetButtonLock(panel.boostButton.Get(), true);
    if (_diamond && panel.activeSlot.Get() != nullptr) {
        SetButtonLock(panel.activeSlot->speedupButton.Get(), true);
    }
    if (ProductionBuyMoreSlotsButton* buyMore = panel.buyMore.Get()) {
        buyMore->GetGameObject().SetActive(false);
    }
}

void TutorScene11::OnOpenPanel(UiPanelBase* panel)
{
    auto* production = dynamic_cast<ProductionView*>(panel);
    if (production == nullptr) {
        return;
    }
    ServerLogs::TutorStep("22_henfood_click");
    RemoveTutorHand();
    if (StarsPanelView* stars = production->StarsView.Get()) {
        SetRaycastTargets(&stars->GetGameObject(), false);
    }
    LockSpeedups(*production);
    currentPanel = engine::Handle<ProductionView>(production);
    // Noted while the contract still lies in its place; OnEveryUpdate needs this position after a
    // drag.
    if (engine::RectTransform* dragging = MillRunDraggingItem(*production)) {
        defaultDragPosition = dragging->Position();
    }
    // The handle is captured so that the delayed call can tell whether the panel it was meant for
    // is still the current one.
    engine::Handle<ProductionView> opened = currentPanel;
    Utils::Wait(MILL_RUN_FINGER_DELAY).Done(_alive.Wrap([this, opened] { ShowFingerAfterOpen(opened); }));
}

void TutorScene11::ShowFingerAfterOpen(const engine::Handle<ProductionView>& opened)
{
    ProductionView* panel = currentPanel.Get();
    // During the delay the panel may have gone or another may have been opened. The later opening
    // has its own delayed call, so this one gives up.
    if (panel == nullptr || panel != opened.Get()) {
        return;
    }
    engine::RectTransform* dragging = MillRunDraggingItem(*panel);
    // The slots are counted after the delay, not at opening. If the first contract was dropped
    // within that second, the count is 1 and the finger leads to the second cell.
    const std::optional<engine::Vector3> target = MillRunTarget(*panel, RunningSlots());
    if (dragging == nullptr || !target) {
        return;
    }
    CreateTutorFinger(dragging->GetGameObject(), *target, dragging->GetGameObject().GetComponent<engine::Image>(), {}).Done();
}

void TutorScene11::OnEveryUpdate()
{
    const int running = RunningSlots();
    // Only a change of the count gets past here. From 0 to 1 the locks are renewed and the finger
    // moves to the second cell; from 1 to 2 the scene completes. As draggedItems starts at 0, a
    // scene begun with two slots already running completes on the first check.
    if (running == draggedItems) {
        return;
    }
    draggedItems = running;
    ServerLogs::TutorStep("21_mill_action");
    ProductionView* panel = currentPanel.Get();
    if (panel != nullptr) {
        LockSpeedups(*panel);
    }
    RemoveTutorFinger();
    if (running >= MILL_RUN_SLOTS_TO_FILL) {
        // Set before CompleteTutorial, so that a panel closing from then on does not bring the
        // hand back to the mill. Ending the stream keeps a later frame from completing the scene
        // again.
        finished = true;
        everyUpdateSubscribe.Dispose();
        CompleteTutorial();
        return;
    }
    // Without a panel taken up (a reload mid-scene) there is nothing to point from.
    engine::RectTransform* dragging = panel != nullptr ? MillRunDraggingItem(*panel) : nullptr;
    ProductionSlotView* second = panel != nullptr ? panel->GetProductionSlotViewAt(1) : nullptr;
    if (dragging != nullptr && second != nullptr) {
        // Passes the position noted at opening, since the drag that caused this change may have
        // left the item elsewhere.
        CreateTutorFinger(dragging->GetGameObject(), second->GetTransform().Position(),
            dragging->GetGameObject().GetComponent<engine::Image>(), defaultDragPosition)
            .Done();
    }
}

void TutorScene11::OnClosePanel(UiPanelBase* panel)
{
    if (dynamic_cast<ProductionView*>(panel) == nullptr) {
        return;
    }
    RemoveTutorFinger();
    RemoveTutorHand();
    // Closing the panel too early sends the player back to the mill: the hand returns, and the
    // next opening sets up the finger again.
    if (!finished) {
        CreateTutorHand(mapObjectProductionMill.Get()).Done();
    }
}

engine::Promise<void> TutorScene11::Free()
{
    // Ends what would still call into the scene: the frame check and the panel handlers. It is
    // also valid when the scene is freed before completing.
    everyUpdateSubscribe.Dispose();
    RemovePanelHandlers();
    return engine::Promise<void>::Resolved();
}
