/*
 * Lets the player choose how many pieces of an item to clear and hands the choice to a callback.
 * Init stores the item and the callback and starts again from one piece; the plus and minus
 * buttons go through ChangeCount, which bounds the count. Both end in UpdateVisual, which rebuilds
 * Price from the count, so a press on apply passes on the same pair that was last drawn.
 */
#include "UI/Screens/Party/Storage/PartyStorageRemovePanel.h"

#include "Static/Areas/Areas.h"
#include "Static/Items/Item.h"
#include "UI/ControlElements/ButtonText.h"
#include "UI/General/ItemCountView.h"
#include "Utils/Utils.h"

#include "engine/core/Unit.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectTransform.h"

#include <algorithm>
#include <utility>

void PartyStorageRemovePanel::OnEnable()
{
    // OnEnable can run many times in the panel's life; without the flag a later run would
    // subscribe again and one press would move the count by more than one.
    if (_wired) {
        return;
    }
    _wired = true;
    if (apply.Get() != nullptr) {
        apply->SetText(Utils::Localize("send_pers_order"));
    }
    engine::Handle<PartyStorageRemovePanel> self(this);
    for (auto [button, delta] : {std::pair{plusButton, 1}, std::pair{minusButton, -1}}) {
        if (button.Get() != nullptr) {
            _buttons.Add(button->onClick().Subscribe([self, delta = delta](const engine::Unit&) {
                if (self) {
                    self->ChangeCount(delta);
                }
            }));
        }
    }
}

void PartyStorageRemovePanel::OnDestroy()
{
    _buttons.Clear();
    _apply.Dispose();
}

void PartyStorageRemovePanel::Init(std::shared_ptr<::Item> item, SellApply onSellApply)
{
    Item = std::move(item);
    _onSellApply = std::move(onSellApply);
    SelectedCount = 1;
    if (itemView.Get() != nullptr) {
        itemView->SetItemCount(ItemCount(Item, SelectedCount)).Done();
    }
    if (ButtonText* button = apply.Get()) {
        // Init may run again for another item, so the earlier subscription goes first and one
        // press calls the callback once.
        button->RemoveAllClickListeners();
        _apply.Dispose();
        engine::Handle<PartyStorageRemovePanel> self(this);
        _apply = button->onClick().Subscribe([self](const engine::Unit&) {
            if (self && self->_onSellApply) {
                self->_onSellApply(self->SelectedCount, self->Price);
            }
        });
    }
    UpdateVisual();
}

int PartyStorageRemovePanel::GetRealCount() const { return Item != nullptr ? Item->UserAmount(Areas::FARM, false) : 0; }

void PartyStorageRemovePanel::ChangeCount(int delta)
{
    SelectedCount += delta;
    const int real = GetRealCount();
    // With 5 held, a step to 6 gives min(5, 6) = 5, and a step from 1 to 0 falls back to 1. With
    // none held the count is still 1.
    if (SelectedCount > real || SelectedCount <= 0) {
        const int held = std::min(real, SelectedCount);
        SelectedCount = held > 0 ? held : 1;
    }
    if (itemView.Get() != nullptr) {
        itemView->SetCount(SelectedCount);
    }
    UpdateVisual();
}

void PartyStorageRemovePanel::UpdateVisual()
{
    // Rebuilt from nothing at every change: a clear price of 3 per piece with 4 selected gives 12.
    // An item without a clear price leaves the list empty, which hides the price views below.
    Price.clear();
    if (Item != nullptr && Item->StoreClearPrice) {
        for (const ItemCount& entry : *Item->StoreClearPrice) {
            Price.emplace_back(entry.ItemId, entry.Count * SelectedCount);
        }
    }
    for (std::size_t k = 0; k < priceView.size(); ++k) {
        ItemCountView* view = priceView[k].Get();
        if (view == nullptr) {
            continue;
        }
        view->GetGameObject().SetActive(k < Price.size());
        if (k < Price.size()) {
            view->SetItemCount(Price[k]).Done();
        }
    }
    if (pricePanel != nullptr) {
        engine::LayoutRebuilder::ForceRebuildLayoutImmediate(engine::RectTransform::Ensure(*pricePanel));
    }
    const int real = GetRealCount();
    if (plusButton.Get() != nullptr) {
        plusButton->SetLock(SelectedCount >= real);
    }
    if (minusButton.Get() != nullptr) {
        minusButton->SetLock(SelectedCount < 2);
    }
}
