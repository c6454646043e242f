/*
 * Has the player speed up the mill's production with a single click on one button, chosen by
 * _diamond. After the walk and the pointing, the panel handlers are added and a panel that is
 * already open goes through the same OnOpenPanel as a new one. That method locks the other
 * controls and hooks the target button, and OnSpeedupClick undoes part of the locking and
 * completes the scene. Closing the panel first drops the hook and leads the player back to the
 * mill.
 */
#include "Tutors/TutorBegin/TutorScene12.h"

#include "Map/MapObjects/MapObjectProduction.h"
#include "Network/Logs/ServerLogs.h"
#include "UI/ControlElements/BasicButton.h"
#include "UI/General/DragItem.h"
#include "UI/Production/DragItemContract.h"
#include "UI/Production/ProductionBuyMoreSlotsButton.h"
#include "UI/Production/ProductionSlotViewActive.h"
#include "UI/Production/ProductionView.h"
#include "UI/Production/StarsPanelView.h"
#include "Utils/Utils.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"

namespace {

constexpr float MILL_SPEEDUP_CAMERA_TIME = 1.0f;

// Null when the panel has no contracts; SetFirstContractEnabled then does nothing.
DragItemContract* MillSpeedupFirstContract(const ProductionView& panel)
{
    return panel.dragContracts.empty() ? nullptr : panel.dragContracts.front().Get();
}

} // namespace

engine::Promise<void> TutorScene12::Prepare()
{
    mapObjectProductionMill = engine::Handle<MapObjectProduction>(FindProductionOnMap("Mill"));
    return engine::Promise<void>::Resolved();
}

void TutorScene12::Play()
{
    MoveCamera(mapObjectProductionMill.Get(), MILL_SPEEDUP_CAMERA_TIME).Done();
    WalkPlayer(playerTargetPos).Done(_alive.Wrap([this] { ProcessTutor(); }));
}

void TutorScene12::ProcessTutor()
{
    PointAtAndRelease(mapObjectProductionMill.Get()).Done(_alive.Wrap([this] {
        AddPanelHandlers([this](UiPanelBase* panel) { OnOpenPanel(panel); }, [this](UiPanelBase* panel) { OnClosePanel(panel); });
        ThinkOf(BubbleThoughtsText);
        // The panel step 11 left open is taken up without a tap on the mill.
        OnOpenPanel(CurrentVariablePanel());
    }));
}

BasicButton* TutorScene12::SpeedupTarget(const ProductionView& panel) const
{
    if (!_diamond) {
        // The choice must agree with the locks set in OnOpenPanel: the button returned here is the
        // one left unlocked there. The diamond case yields null when there is no active slot, and
        // then nothing is hooked.
        return panel.boostButton.Get();
    }
    return panel.activeSlot.Get() != nullptr ? panel.activeSlot->speedupButton.Get() : nullptr;
}

void TutorScene12::SetFirstContractEnabled(ProductionView& panel, bool enabled) const
{
    DragItemContract* contract = MillSpeedupFirstContract(panel);
    if (contract == nullptr) {
        return;
    }
    if (DragItem* drag = contract->drag.Get()) {
        // Both directions switch the drag itself, but the dragged image is only touched when
        // disabling.
        drag->SetEnabled(enabled);
        if (!enabled && drag->draggingItem.Get() != nullptr) {
            Utils::SetEnabled(&drag->draggingItem->GetGameObject(), false, false);
        }
    }
    if (enabled) {
        if (engine::Button* button = contract->btn.Get()) {
            button->SetInteractable(true);
        }
    } else if (BasicButton* basic = contract->basicButton.Get()) {
        // The player cannot start more of it; these listeners are not put back.
        basic->SetTouchable(false);
        basic->RemoveAllClickListeners();
    }
}

void TutorScene12::OnOpenPanel(UiPanelBase* panel)
{
    // Panels of other kinds end here, and so does a null pointer, because dynamic_cast gives null
    // for it. ProcessTutor can therefore pass on whatever panel is current.
    auto* production = dynamic_cast<ProductionView*>(panel);
    if (production == nullptr) {
        return;
    }
    currentPanel = engine::Handle<ProductionView>(production);
    RemoveTutorHand();
    // In the diamond case the hand points at the whole running slot, although the click is taken
    // from the button inside it. The casts give both choices one common type.
    engine::Component* handTarget = _diamond ? static_cast<engine::Component*>(production->activeSlot.Get())
                                             : static_cast<engine::Component*>(production->boostButton.Get());
    if (handTarget != nullptr) {
        CreateTutorHand(&handTarget->GetTransform()).Done();
    }
    if (ProductionBuyMoreSlotsButton* buyMore = production->buyMore.Get()) {
        buyMore->GetGameObject().SetActive(false);
    }
    // Step 11 locked the boost in both variants, so the plain one must unlock it here. The diamond
    // variant keeps it locked and frees the slot's speed-up instead.
    SetButtonLock(production->boostButton.Get(), _diamond);
    if (_diamond && production->activeSlot.Get() != nullptr) {
        SetButtonLock(production->activeSlot->speedupButton.Get(), false);
    }
    SetFirstContractEnabled(*production, false);
    HookSpeedup(SpeedupTarget(*production));
    production->ControlGreenByTutor(!_diamond);
    if (StarsPanelView* stars = production->StarsView.Get()) {
        SetRaycastTargets(&stars->GetGameObject(), false);
    }
}

void TutorScene12::OnSpeedupClick()
{
    if (finished) {
        return;
    }
    // Set first, so that a second click returns above and a closing panel does not put the hand
    // back on the mill.
    finished = true;
    // The panel may already be gone when the click is handled. Its controls are then skipped, but
    // the scene still completes.
    if (ProductionView* panel = currentPanel.Get()) {
        if (ProductionBuyMoreSlotsButton* buyMore = panel->buyMore.Get()) {
            SetButtonLock(buyMore->btn.Get(), false);
        }
        SetButtonLock(panel->StarsView.Get(), false);
        SetFirstContractEnabled(*panel, true);
    }
    SetTouchable(mapObjectProductionMill.Get(), false);
    RemoveTutorHand();
    StopThinking();
    ServerLogs::TutorStep("23_henfood_energy");
    CompleteTutorial();
}

void TutorScene12::OnClosePanel(UiPanelBase* panel)
{
    if (dynamic_cast<ProductionView*>(panel) == nullptr) {
        return;
    }
    RemoveTutorHand();
    RemoveTutorFinger();
    // Reopening the panel hooks the button again through OnOpenPanel.
    UnhookSpeedupLater();
    if (!finished) {
        CreateTutorHand(mapObjectProductionMill.Get()).Done();
    }
}

// A panel reopened over the same button keeps its one hook.
void TutorScene12::HookSpeedup(BasicButton* target)
{
    // OnOpenPanel can run twice for one open panel, once from ProcessTutor and once from the
    // handler. Keeping the live hook avoids subscribing to the same button a second time.
    if (target != nullptr && target == _speedupTarget.Get() && !_speedupClick.IsDisposed()) {
        return;
    }
    UnhookSpeedupLater();
    if (target != nullptr) {
        _speedupTarget = engine::Handle<BasicButton>(target);
        _speedupClick = target->onClick().Subscribe(_alive.Wrap([this](const engine::Unit&) { OnSpeedupClick(); }));
    }
}

void TutorScene12::UnhookSpeedupLater()
{
    EndNextFrame(_speedupClick);
    // Forgotten at once, so the comparison in HookSpeedup fails after a close and the next opening
    // makes a new hook, even over the same button.
    _speedupTarget = {};
}

engine::Promise<void> TutorScene12::Free()
{
    RemovePanelHandlers();
    // Disposed directly here, unlike in UnhookSpeedupLater: a freed scene must receive no more
    // clicks.
    _speedupClick.Dispose();
    return engine::Promise<void>::Resolved();
}
