/*
 * Gives a scroll list's row the same shop behaviour as the plain item view, borrowing that view's
 * static helpers for the click sound, the look icon and the try-on. SetData fills the row from a
 * shop entry and the Init overload turns it into a base look with no entry. A tap updates the cart
 * and then calls the shared try-on step with the row's own state. Garments are identified here by
 * the item's icon name rather than its model id.
 */
#include "UI/Screens/CharacterWindow/CharacterShopItemViewAdvanced.h"

#include "Game.h"
#include "Static/Items/Item.h"
#include "Static/Items/ItemCount.h"
#include "Static/Shop/ShopItemItem.h"
#include "UI/ControlElements/BasicButton.h"
#include "UI/IconPlacer.h"
#include "UI/Screens/CharacterWindow/CharacterShopItemView.h"
#include "UI/WindowsSystem/WindowLayout.h"
#include "User/UserCharacter.h"
#include "User/UserData.h"

#include "engine/core/Unit.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

#include <string>

namespace {

// The node around the text, so that hiding it hides the whole price block and not just the number.
engine::GameObject* RowParentOf(const engine::Handle<engine::Text>& text)
{
    engine::GameObject* node = text ? &text->GetGameObject() : nullptr;
    return node != nullptr ? node->Parent() : nullptr;
}

} // namespace

void CharacterShopItemViewAdvanced::Awake()
{
    if (BasicButton* button = itemBtn.Get()) {
        button->onClick().Subscribe([this](const engine::Unit&) { ClickBtn(); });
    }
}

void CharacterShopItemViewAdvanced::SetData(const std::shared_ptr<void>& data)
{
    Data = data;
    // The cast from void has no runtime check: the list must supply a ShopItemItem, as any other
    // type would be read as one. A null pointer passes through and leaves the name empty and the
    // price at 0.
    shopItem = std::static_pointer_cast<ShopItemItem>(data);
    const std::shared_ptr<Item> item = shopItem != nullptr ? shopItem->Item() : nullptr;
    // This name is also what the avatar's builder gets as the skin on a tap.
    defaultItem = item != nullptr ? item->Icon() : std::string();
    WindowLayout::SetText(itemName, shopItem != nullptr ? shopItem->Name() : std::string());
    const auto cost = shopItem != nullptr ? shopItem->Price() : std::nullopt;
    WindowLayout::SetText(price, std::to_string(cost ? cost->GetCount() : 0));
    if (icon && item != nullptr) {
        IconPlacer::LoadItemImage(icon.Get(), *item).Done();
    }
    const UserCharacter* character = UserCharacter::Current();
    // Without an item or a character the row counts as unowned and shows its price.
    isPurchased = item != nullptr && character != nullptr && character->CheckItemPurchased(*item);
    WindowLayout::SetActive(purchasedIcon.Get(), isPurchased);
    // The owned mark and the price block are opposites, so one of the two states applies to each
    // garment; there is no third, locked state.
    WindowLayout::SetActive(RowParentOf(price), !isPurchased);
}

void CharacterShopItemViewAdvanced::Init(const std::string& text, const std::string& iconPath)
{
    Data = nullptr;
    // The null entry is what makes ClickBtn and TryOnAndWear treat the row as a base look.
    shopItem = nullptr;
    defaultItem = iconPath;
    WindowLayout::SetText(itemName, text);
    // Counts as owned so that a tap takes the group's garment off and saves, though the owned mark
    // itself stays hidden.
    isPurchased = true;
    WindowLayout::SetActive(RowParentOf(price), false);
    WindowLayout::SetActive(purchasedIcon.Get(), false);
    CharacterShopItemView::LoadLookIcon(icon.Get(), text, iconPath);
}

void CharacterShopItemViewAdvanced::ClickBtn()
{
    CharacterShopItemView::PlayClickSound();
    const std::shared_ptr<Item> item = shopItem != nullptr ? shopItem->Item() : nullptr;
    if (UserCharacter* character = UserCharacter::Current()) {
        if (shopItem != nullptr) {
            // The entry's own count goes into the cart, where the plain view puts in exactly one.
            const ItemCount count = shopItem->GetItemCount();
            character->AddItemToCart(&count);
        } else {
            character->RemoveItemFromCart(defaultItem);
        }
    }
    // Falls back to `defaultItem` when there is no item or its icon name is empty; for a base look
    // that is the icon path.
    const std::string skin = item != nullptr && !item->Icon().empty() ? item->Icon() : defaultItem;
    // Must follow the cart change, as this call ends by refreshing the buy panel from the cart's
    // price.
    CharacterShopItemView::TryOnAndWear(shopItem.get(), skin, defaultItem, isPurchased);
}
