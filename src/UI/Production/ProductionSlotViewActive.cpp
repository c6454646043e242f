/*
 * Shows the running slot in the large cell and passes its speed-up and remove taps on to the
 * panel. SetSlot rebinds the contract, the buttons and the texts, while an interval started in
 * Awake calls UpdateTime to keep the time left and the price current. The click handlers hold the
 * panel through a handle, so a tap after the panel is gone does nothing.
 */
#include "UI/Production/ProductionSlotViewActive.h"

#include "Game.h"
#include "Static/Contracts/Contract.h"
#include "Static/Settings.h"
#include "Static/StaticData.h"
#include "Tutors/TutorController.h"
#include "UI/ControlElements/BasicButton.h"
#include "UI/IconPlacer.h"
#include "UI/Production/ProductionSlotView.h"
#include "UI/Production/ProductionViewBase.h"
#include "UI/Utils/Util.h"
#include "User/Map/Production/UserMapObjectSlotAbstract.h"
#include "Utils/TextFormatting.h"

#include "engine/core/FrameStreams.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace {

// Missing static data or settings allow the button; only a loaded setting can forbid it.
bool RemoveButtonAllowed()
{
    return Game::Static == nullptr || Game::Static->Settings == nullptr || Game::Static->Settings->ShowRemoveContractButton;
}

} // namespace

void ProductionSlotViewActive::Awake()
{
    // UpdateTime is virtual, so in a derived cell the tick runs that cell's own version.
    _timer = engine::FrameStreams::Interval(TIMER_SECONDS, [this] { UpdateTime(); });
    _isMainTutor = Game::Tutor() != nullptr && Game::Tutor()->IsMainTutor();
    if (engine::Text* text = emptyText.Get()) {
        text->SetText(Game::Localize("empty"));
    }
}

void ProductionSlotViewActive::SetSlot(UserMapObjectSlotAbstract* slot, ProductionViewBase* view)
{
    _slot = slot;
    // With the cached price reset, the next update writes the text even if the new slot costs the
    // same as the last one.
    lastPrice = -1;
    ShowContract();
    // Read before the two set-ups below, as both of them branch on it.
    _needHideDiamondSpeedUp = view != nullptr && view->NeedHideDiamond();
    if (view != nullptr) {
        SetupSpeedup(*view);
        SetupRemove(*view);
    }
    UpdateTime();
}

void ProductionSlotViewActive::UpdateTime()
{
    const bool running = _slot != nullptr && _slot->IsRunning();
    Util::SetActive(timerText.Get(), running);
    if (engine::GameObject* bottom = speedupButtonBottom.Get()) {
        bottom->SetActive(running && !_needHideDiamondSpeedUp);
    }
    // In the main tutorial the ticks leave the lock alone, so the unlocked state from SetupSpeedup
    // stays.
    if (BasicButton* button = speedupButton.Get(); button != nullptr && !_isMainTutor) {
        button->SetLock(!running);
    }
    if (!running) {
        return;
    }
    if (engine::Text* text = timerText.Get()) {
        text->SetText(TextFormatting::GetNumericTime(_slot->TimeLeft(), true, true));
    }
    if (_needHideDiamondSpeedUp) {
        return;
    }
    // Ticks come every half second, but the text is written only on a change: prices 5, 5, 4 cause
    // two writes.
    const int price = _slot->GetMoney2ForSpeedUp();
    if (price != lastPrice) {
        lastPrice = price;
        if (engine::Text* text = speedupText.Get()) {
            text->SetText(std::to_string(price));
        }
    }
}

void ProductionSlotViewActive::OnDestroy()
{
    _timer.Dispose();
    _speedupClick.Dispose();
    _removeClick.Dispose();
}

void ProductionSlotViewActive::ShowContract()
{
    // A free slot counts as having no contract, whatever its property holds.
    const std::shared_ptr<const ::Contract> contract =
        _slot != nullptr && !_slot->IsFree() ? _slot->Contract.Value() : nullptr;
    Util::SetActive(emptyText.Get(), contract == nullptr);
    Util::SetActive(contractImage.Get(), contract != nullptr);
    if (contract == nullptr || contractImage.Get() == nullptr) {
        return;
    }
    const std::string path = contract->GetIconPath();
    if (!path.empty() && path != _loadedPath) {
        _loadedPath = path;
        IconPlacer::LoadContractImage(contractImage.Get(), *contract).Done();
        ProductionSlotView::AttachContractHint(contractImage->GetGameObject(), contract);
    }
}

void ProductionSlotViewActive::SetupSpeedup(ProductionViewBase& view)
{
    BasicButton* button = speedupButton.Get();
    if (button == nullptr) {
        return;
    }
    button->SetEnabled(!_needHideDiamondSpeedUp);
    _speedupClick.Dispose();
    if (_needHideDiamondSpeedUp) {
        return;
    }
    button->SetLock(false);
    engine::Handle<ProductionViewBase> target(&view);
    auto speedUp = [target] {
        if (ProductionViewBase* alive = target.Get()) {
            alive->SpeedUpContract();
        }
    };
    // The main tutorial speeds up on one tap; elsewhere the button waits for a second, confirming
    // one.
    if (_isMainTutor) {
        _speedupClick = button->onClick().Subscribe([speedUp](const engine::Unit&) { speedUp(); });
    } else {
        button->SetOnDoubleClick(speedUp);
    }
}

void ProductionSlotViewActive::SetupRemove(ProductionViewBase& view)
{
    BasicButton* button = removeButton.Get();
    if (button == nullptr) {
        return;
    }
    // Removal is offered only while the diamond speed-up is hidden, and not in the main tutorial;
    // the setting and the view can each withhold it too.
    const bool shown = RemoveButtonAllowed() && !view.NeedHideRemoveButton() && !_isMainTutor && _needHideDiamondSpeedUp;
    Util::SetActive(button, shown);
    // Dropped in both cases: a hidden button keeps no handler, and a rebind does not leave two
    // that would each ask for removal.
    _removeClick.Dispose();
    if (shown) {
        engine::Handle<ProductionViewBase> target(&view);
        _removeClick = button->onClick().Subscribe([target](const engine::Unit&) {
            if (ProductionViewBase* alive = target.Get()) {
                alive->RemoveContract();
            }
        });
    }
}
