/*
 * Drops and taps meet in OnSuccess, which hands the contract to the view or tells the player which
 * level is needed. Init fills the cell and builds its hint, while Start adds the input listeners.
 * The hint's ShowHint value ties the rest together: each change restarts the delayed switch in
 * OnHintShown that turns taps off or on, and HideHintOnDrag clears the value during a drag.
 */
#include "UI/Production/DragItemContract.h"

#include "Core/Sound/SoundManager.h"
#include "Game.h"
#include "Static/Contracts/Contract.h"
#include "Static/Contracts/ContractFakeBuyBee.h"
#include "UI/ControlElements/BasicButton.h"
#include "UI/General/DragItem.h"
#include "UI/Hints/ContractHint.h"
#include "UI/Hints/HintBuilder.h"
#include "UI/IconPlacer.h"
#include "UI/Production/ProductionViewBase.h"
#include "UI/Utils/Util.h"
#include "Utils/Utils.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"

#include <string>

void DragItemContract::Init(std::shared_ptr<::Contract> contract, ProductionViewBase* view)
{
    _contract = std::move(contract);
    _view = view;
    ShowIcon();
    SetupHint();
}

void DragItemContract::Start()
{
    DragItem* item = drag.Get();
    if (item != nullptr) {
        _listeners.Add(item->dragFailureEvent.Subscribe([](DragItem&, DragItem&) {
            if (SoundManager* sound = Game::Sound.Get()) {
                sound->PlaySoundCancel();
            }
        }));
        _listeners.Add(item->dragSuccessEvent.Subscribe([this](DragItem&, DragItem&) { OnSuccess(); }));
        _listeners.Add(item->RelativeDistanceSub([this](std::optional<float> distance) { HideHintOnDrag(distance); }));
    }
    if (engine::Button* button = btn.Get()) {
        _listeners.Add(button->OnClick().Subscribe([this](const engine::Unit&) { OnSuccess(); }));
    }
}

void DragItemContract::OnDestroy()
{
    _listeners.Dispose();
    _hintWatch.Dispose();
    // The pending callback holds this, so it must not outlive the cell.
    _tapSwitch.Kill();
}

void DragItemContract::ShowIcon()
{
    engine::Image* image = icon.Get();
    const bool shown = _contract != nullptr && dynamic_cast<const ContractFakeBuyBee*>(_contract.get()) == nullptr;
    Util::SetActive(image, shown);
    if (image == nullptr || !shown) {
        return;
    }
    // The check given to the loader holds only while the cell lives and still shows this contract,
    // so a picture that arrives late can be told from a current one.
    const std::shared_ptr<::Contract> shownContract = _contract;
    engine::Handle<DragItemContract> self(this);
    IconPlacer::LoadContractImage(image, *_contract, [self, shownContract] {
        return self.Get() != nullptr && self->_contract == shownContract;
    }).Done();
    const bool available = _contract->IsAvailable();
    Utils::SetEnabled(&image->GetGameObject(), available, false);
    // Only dragging follows availability here. The button is left alone, so a tap on a contract
    // locked by level still reaches the message in OnSuccess.
    if (DragItem* item = drag.Get()) {
        item->SetEnabled(available);
    }
    if (auto* own = GetGameObject().GetComponent<engine::Image>()) {
        own->SetEnabled(true);
    }
}

void DragItemContract::SetupHint()
{
    DragItem* item = drag.Get();
    if (item == nullptr) {
        return;
    }
    const std::shared_ptr<::Contract> shownContract = _contract;
    auto& display = HintBuilder::SetupHintShower<HintDisplayMouseDown, ContractHint>(
        "ContractHint", item->GetGameObject(), [shownContract](ContractHint& hint) { hint.SetData({shownContract, true}); });
    display.SetDelayAppear(true).SetPosition(DisplayPosition::Mouse).SetPivotPosition(FixPosition::WidthAndHeight);
    _hintDisplay = &display;
    _hintWatch.Dispose();
    // The current value is skipped, so subscribing does not itself start the tap switch.
    _hintWatch = display.ShowHint.SubscribeSkipFirst([this](bool shown) { OnHintShown(shown); });
}

// A press arms the switch-off; only a press that outlasts the hint delay
// switches taps off, and the release brings them back shortly after.
void DragItemContract::OnHintShown(bool shown)
{
    _needDisable = shown;
    // Drops the switch still waiting from the last change. A press released after 0.1 s cancels
    // the switch-off due at 0.4 s, so it counts as a tap. One released after 0.6 s finds taps off
    // since 0.4 s and gets them back at 0.65 s, after the release has passed.
    _tapSwitch.Kill();
    _tapSwitch = engine::Sequence::Create()
                     .AppendInterval(shown ? HINT_APPEAR_DELAY : ENABLE_AFTER_HINT_SECONDS)
                     .AppendCallback([this, shown] {
                         if (!shown) {
                             SetTappable(true);
                         } else if (_needDisable) {
                             SetTappable(false);
                         }
                     })
                     .SetUnscaled();
}

void DragItemContract::HideHintOnDrag(std::optional<float> distance)
{
    HintDisplayBase* display = _hintDisplay.Get();
    if (distance.has_value() && *distance > HINT_HIDE_DISTANCE && display != nullptr && display->ShowHint.Value()) {
        // This also runs OnHintShown(false), which cancels a pending switch-off or brings taps
        // back.
        display->ShowHint.SetValue(false);
    }
}

void DragItemContract::SetTappable(bool tappable)
{
    if (engine::Button* button = btn.Get()) {
        button->SetInteractable(tappable);
    }
    if (BasicButton* basic = basicButton.Get()) {
        basic->NeedAnimateOnClick = tappable;
    }
}

void DragItemContract::OnSuccess()
{
    ProductionViewBase* view = _view.Get();
    if (_contract == nullptr || view == nullptr) {
        return;
    }
    // Only the level is tested, not IsAvailable, so a contract the player has the level for goes
    // to the view in either case.
    if (_contract->IsAvailableByLevel()) {
        view->TryRunContract(_contract);
        return;
    }
    Utils::ShowFloatingFromPosText(GetTransform(), Game::Localize("need_level_new_desc", {std::to_string(_contract->MinPlayerLevel)}),
        engine::Vector3{});
}
