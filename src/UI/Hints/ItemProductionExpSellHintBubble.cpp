/*
 * Lets the player choose how many pieces of an item to trade for experience. SetData fills the
 * texts, subscribes to the stock and the buttons, and picks a starting amount; after that, clicks
 * go through ChangeItemAmount and stock changes through UpdateMaxCount. Both work on the shared
 * pair _lastCount and _maxCount and then refresh the texts and locks. The trade itself is left to
 * the ExchangeForExp callback.
 */
#include "UI/Hints/ItemProductionExpSellHintBubble.h"

#include "Core/Sound/SoundManager.h"
#include "Game.h"
#include "Static/Items/Item.h"
#include "UI/ControlElements/BasicButton.h"
#include "UI/ControlElements/LongPressButton.h"
#include "UI/Hints/HintViews.h"
#include "UI/Hints/ItemProductionHint.h"
#include "UI/IconPlacer.h"
#include "Utils/Utils.h"

#include "engine/core/Reactive.h"
#include "engine/core/Waits.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

#include <algorithm>

void ItemProductionExpSellHintBubble::SetData(std::shared_ptr<Item> data)
{
    MakeTransparent();
    if (!data) {
        return;
    }
    // A second reference is kept because data is moved into the base below, while the stock and
    // the picture still need the item.
    const std::shared_ptr<Item> item = data;
    HintViews::SetText(_resultName.Get(), item->Name());
    HintViews::SetText(_resultDesc.Get(), ItemProductionHint::SourceText(*item));
    // The base must hold the item before UpdateText runs, since the experience is worked out from
    // Data().
    HintGeneric::SetData(std::move(data));
    WatchStock(*item);
    // The amount starts at half the stock, rounded down: 7 gives 3. A stock of 1 is a case of its
    // own because 1 / 2 would give 0; an empty stock gives 0.
    _lastCount = _maxCount == 1 ? 1 : _maxCount / 2;
    UpdateText();
    UpdateButtons();
    HintViews::SetText(_sellText.Get(), Utils::Localize("_offer_change_btn"));
    ListenToButtons();
    LoadPicture(item);
    HintViews::Rebuild(*this);
    HintViews::FlipBackgroundLater(*this, _background.Get());
}

void ItemProductionExpSellHintBubble::SetCustomText(const std::string& value)
{
    HintViews::SetText(_resultDesc.Get(), value);
}

void ItemProductionExpSellHintBubble::ChangeItemAmount(int countNew)
{
    // The upper limit is applied last, so with an empty stock the result is 0 and not 1. With a
    // stock of 5, a request for 6 gives 5 and one for 0 gives 1.
    countNew = std::min(std::max(countNew, 1), _maxCount);
    if (countNew == _lastCount) {
        return;
    }
    _lastCount = countNew;
    UpdateText();
    UpdateButtons();
}

void ItemProductionExpSellHintBubble::UpdateMaxCount(int maxCount)
{
    _maxCount = maxCount;
    // A shrinking stock pulls the chosen amount down with it: with 3 chosen, a drop from 7 to 2
    // leaves 2. A growing stock keeps the choice and only changes the locks.
    if (maxCount < _lastCount) {
        _lastCount = maxCount;
        UpdateText();
    }
    UpdateButtons();
    const bool any = maxCount > 0;
    HintViews::Show(_itemsAmountInc.Get(), any);
    HintViews::Show(_itemsAmountDec.Get(), any);
    HintViews::Show(_sellBtn.Get(), any);
    RebuildSellButtonLater();
}

void ItemProductionExpSellHintBubble::OnSellClick()
{
    const std::shared_ptr<Item>& item = Data();
    if (_lastCount <= 0 || !item || !ExchangeForExp) {
        return;
    }
    const engine::Vector3 from = _sellBtn ? _sellBtn->GetTransform().Position() : engine::Vector3{};
    ExchangeForExp(item->CreateItemCount(_lastCount), from);
}

void ItemProductionExpSellHintBubble::OnOnDestroy()
{
    HintGeneric::OnOnDestroy();
    // The subscriptions call back through a raw this, so they have to end with the hint.
    _stock.Dispose();
    _buttons.Dispose();
}

void ItemProductionExpSellHintBubble::WatchStock(const Item& item)
{
    // A refill watches the stock anew, never twice.
    _stock.Dispose();
    _maxCount = 0;
    if (const auto stock = item.UserReactive()) {
        _stock = stock->Subscribe([this](int value) { UpdateMaxCount(value); });
    }
}

void ItemProductionExpSellHintBubble::ListenToButtons()
{
    // Old subscriptions go first; otherwise one click after a refill would change the amount
    // twice.
    _buttons.Clear();
    const auto clickSound = [](const engine::Handle<BasicButton>& button) {
        return [button] {
            // The sound belongs to the press, not the click, and a locked button stays silent.
            if (button && !button->Locked && Game::Sound) {
                Game::Sound->PlaySoundClickIcons();
            }
        };
    };
    if (_itemsAmountIncLong) {
        _buttons.Add(_itemsAmountIncLong->OnPressDown.Subscribe(clickSound(_itemsAmountInc)));
    }
    if (_itemsAmountDecLong) {
        _buttons.Add(_itemsAmountDecLong->OnPressDown.Subscribe(clickSound(_itemsAmountDec)));
    }
    if (_itemsAmountInc) {
        _buttons.Add(_itemsAmountInc->onClick().Subscribe([this](const engine::Unit&) { ChangeItemAmount(_lastCount + 1); }));
    }
    if (_itemsAmountDec) {
        _buttons.Add(_itemsAmountDec->onClick().Subscribe([this](const engine::Unit&) { ChangeItemAmount(_lastCount - 1); }));
    }
    if (_sellBtn) {
        _buttons.Add(_sellBtn->onClick().Subscribe([this](const engine::Unit&) { OnSellClick(); }));
    }
}

void ItemProductionExpSellHintBubble::UpdateText()
{
    const std::shared_ptr<Item>& item = Data();
    HintViews::SetText(_itemCount.Get(), "x" + std::to_string(_lastCount));
    // With 3 pieces chosen and a SellExpCount of 5, the labels read "x3" and "15".
    HintViews::SetText(_sellCount.Get(), std::to_string(_lastCount * (item ? item->SellExpCount : 0)));
    RebuildSellButtonLater();
}

void ItemProductionExpSellHintBubble::UpdateButtons()
{
    if (_itemsAmountInc) {
        _itemsAmountInc->SetLock(_lastCount >= _maxCount);
    }
    // Minus locks at 1 as well as at 0, so the buttons can't bring the amount below one piece.
    if (_itemsAmountDec) {
        _itemsAmountDec->SetLock(_lastCount < 2);
    }
}

void ItemProductionExpSellHintBubble::RebuildSellButtonLater()
{
    const engine::Handle<BasicButton> sell = _sellBtn;
    engine::Waits::NextFrame().Then([sell] {
        if (auto* rect = sell ? sell->GetComponent<engine::RectTransform>() : nullptr) {
            engine::LayoutRebuilder::ForceRebuildLayoutImmediate(*rect);
        }
    });
}

void ItemProductionExpSellHintBubble::LoadPicture(const std::shared_ptr<Item>& item)
{
    if (!_itemImage) {
        return;
    }
    const engine::Handle<ItemProductionExpSellHintBubble> self(this);
    // The condition holds only while this hint lives and still shows the same item, so that a
    // picture arriving late can be told from the current one.
    IconPlacer::LoadItemImage(_itemImage.Get(), *item, [self, item] { return self && self->Data() == item; }).Done();
}
