/*
 * Shows a price through one of four views, chosen by whether it is money and whether the player
 * holds enough. SetItemPrice hides all four before it shows one, so a cell can be reused for
 * another price. The scale is set separately, from the number of prices in the row.
 */
#include "UI/Screens/TrainingBase/TrainingBaseItemPrice.h"

#include "Game.h"
#include "Static/Areas/Areas.h"
#include "Static/Items/ItemCount.h"
#include "UI/General/ItemCountView.h"
#include "User/UserData.h"
#include "User/UserItems.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Text.h"

#include <string>

namespace {

void PriceShow(const engine::Handle<ItemCountView>& view, bool shown)
{
    if (view) {
        view->GetGameObject().SetActive(shown);
    }
}

} // namespace

void TrainingBaseItemPrice::Hide()
{
    for (const auto* view : {&itemPrice, &itemPriceNotEnough, &itemPriceNotMoney, &itemPriceNotMoneyNotEnough}) {
        PriceShow(*view, false);
    }
}

void TrainingBaseItemPrice::SetItemPrice(const ItemCount& price, bool isNotMoney)
{
    Hide();
    const UserItems* items = Game::User != nullptr ? Game::User->Items.get() : nullptr;
    // Without user data the count held is 0, so any positive price shows as short.
    const int have = items != nullptr ? items->GetCount(price.ItemId, false, Areas::FARM) : 0;
    // Holding exactly the price is enough.
    const bool enough = have >= price.Count;
    const engine::Handle<ItemCountView>& shown = isNotMoney ? (enough ? itemPriceNotMoney : itemPriceNotMoneyNotEnough)
                                                            : (enough ? itemPrice : itemPriceNotEnough);
    ItemCountView* view = shown.Get();
    if (view == nullptr) {
        return;
    }
    view->GetGameObject().SetActive(true);
    if (isNotMoney) {
        // The view gets the item alone because its count is written here as held against needed: 3
        // held of 5 reads "3/5".
        view->SetItem(price.GetItem()).Done();
        if (view->count) {
            view->count->SetText(std::to_string(have) + "/" + std::to_string(price.Count));
        }
    } else {
        view->SetItemCount(price).Done();
    }
    // Comes after the count text is set, so the layout is rebuilt for the new text.
    view->ForceCountRebuildLayout();
}

void TrainingBaseItemPrice::CalculateAndSetScale(float, float, int elementsCount)
{
    const float scale = elementsCount < 3 ? 1.0f : SMALL_SCALE;
    GetGameObject().GetTransform().SetLocalScale({scale, scale, 1});
}
