/*
 * Shows one garment or base item and handles the tap on it. The two Init overloads set the state
 * the tap relies on: a null `shopItem` marks a base item, and `isPurchased` decides whether the
 * tap wears the look or just previews it. ClickBtn changes the cart first and then hands over to
 * TryOnAndWear, which dresses the avatar, stores owned clothes and refreshes the buy panel from
 * the changed cart. That step is static and takes its state as arguments, so another kind of row
 * can share it.
 */
#include "UI/Screens/CharacterWindow/CharacterShopItemView.h"

#include "Core/Sound/SoundManager.h"
#include "Game.h"
#include "Static/Items/Item.h"
#include "Static/Items/ItemCount.h"
#include "Static/Shop/ShopItemItem.h"
#include "UI/ControlElements/BasicButton.h"
#include "UI/IconPlacer.h"
#include "UI/IconStandIn.h"
#include "UI/ItemsIconFactory.h"
#include "UI/Screens/CharacterWindow/BuyCharacterItemPanel.h"
#include "UI/Screens/CharacterWindow/CustomizeCharacterWindow.h"
#include "UI/Screens/CharacterWindow/PersBuilder.h"
#include "UI/WindowsSystem/WindowLayout.h"
#include "User/Character/UserClothesPack.h"
#include "User/UserCharacter.h"
#include "User/UserData.h"

#include "engine/core/Unit.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

#include <string>

namespace {

constexpr const char* LOOK_KIND = "character_look";

// The group to hide is the text's parent node, which takes the text's neighbours with it; a
// missing text gives null.
engine::GameObject* ShopParentOf(const engine::Handle<engine::Text>& text)
{
    engine::GameObject* node = text ? &text->GetGameObject() : nullptr;
    return node != nullptr ? node->Parent() : nullptr;
}

void ShopShow(const engine::Handle<engine::GameObject>& node, bool shown)
{
    WindowLayout::SetActive(node.Get(), shown);
}

} // namespace

void CharacterShopItemView::Awake()
{
    FindInfoGroups();
    if (BasicButton* button = itemBtn.Get()) {
        button->onClick().Subscribe([this](const engine::Unit&) { ClickBtn(); });
    }
}

void CharacterShopItemView::FindInfoGroups()
{
    // Runs from Awake and from both Inits, so the groups are found whichever comes first. A group
    // that is already set is kept.
    if (!lockInfo) {
        lockInfo = ShopParentOf(lockText);
    }
    if (!priceInfo) {
        priceInfo = ShopParentOf(price);
    }
}

void CharacterShopItemView::Init(const std::shared_ptr<ShopItemItem>& entry)
{
    FindInfoGroups();
    shopItem = entry;
    const std::shared_ptr<Item> item = entry != nullptr ? entry->Item() : nullptr;
    // The model id identifies the garment from here on: it names the node, ends the icon path and
    // is the key for taking a locked garment out of the cart.
    defaultItem = item != nullptr ? item->ModelId : std::string();
    NameAfter(defaultItem);
    WindowLayout::SetText(itemName, item != nullptr ? item->Name() : std::string());
    const auto cost = entry != nullptr ? entry->Price() : std::nullopt;
    WindowLayout::SetText(price, std::to_string(cost ? cost->GetCount() : 0));
    if (icon && item != nullptr) {
        IconPlacer::LoadOrStandIn(icon.Get(), UserClothesPack::IMG_PATH + item->ModelId, ItemsIconFactory::StandInFor(*item))
            .Done();
    }
    const UserCharacter* character = UserCharacter::Current();
    isPurchased = item != nullptr && character != nullptr && character->CheckItemPurchased(*item);
    locked = entry != nullptr && entry->Locked();
    // At most one of the three marks is meant to show, and the lock wins: an owned but locked
    // garment shows only the lock, an unlocked one either the owned mark or its price.
    ShopShow(purchasedIcon, isPurchased && !locked);
    ShopShow(priceInfo, !isPurchased && !locked);
    ShopShow(lockInfo, locked);
    // `locked` can be true only with an entry, so the Locker is never reached through a null
    // pointer.
    WindowLayout::SetText(lockText, locked && entry->Locker ? entry->Locker->Description() : std::string());
}

void CharacterShopItemView::Init(const std::string& text, const std::string& iconPath)
{
    FindInfoGroups();
    shopItem = nullptr;
    defaultItem = iconPath;
    // Keeps what follows the last slash: "a/b_def_head" becomes "b_def_head". With no slash, npos
    // + 1 wraps to 0 and the whole string stays.
    NameAfter(iconPath.substr(iconPath.find_last_of('/') + 1));
    WindowLayout::SetText(itemName, text);
    // A base item costs nothing, so it counts as owned; otherwise TryOnAndWear would skip taking
    // the group's garment off.
    isPurchased = true;
    locked = false;
    ShopShow(priceInfo, false);
    ShopShow(purchasedIcon, false);
    ShopShow(lockInfo, false);
    LoadLookIcon(icon.Get(), text, iconPath);
}

void CharacterShopItemView::LoadLookIcon(engine::Image* icon, const std::string& text, const std::string& iconPath)
{
    if (icon != nullptr) {
        const std::string code = iconPath.substr(iconPath.find_last_of('/') + 1);
        IconPlacer::LoadOrStandIn(icon, iconPath, IconStandIn::SpriteOf(LOOK_KIND, text, code)).Done();
    }
}

void CharacterShopItemView::NameAfter(const std::string& garment)
{
    if (!garment.empty()) {
        GetGameObject().SetName(garment);
    }
}

void CharacterShopItemView::ClickBtn()
{
    PlayClickSound();
    UserCharacter* character = UserCharacter::Current();
    const std::shared_ptr<Item> item = shopItem != nullptr ? shopItem->Item() : nullptr;
    if (character != nullptr) {
        // Neither a base item nor a locked garment can be added to the cart, so the tap removes by
        // `defaultItem` instead. The look is still tried on below.
        if (shopItem == nullptr || locked) {
            character->RemoveItemFromCart(defaultItem);
        } else {
            const ItemCount one(item, 1);
            character->AddItemToCart(&one);
        }
    }
    // A base item has no Item, so its icon path in `defaultItem` is passed as the skin.
    const std::string skin = item != nullptr && !item->ModelId.empty() ? item->ModelId : defaultItem;
    TryOnAndWear(shopItem.get(), skin, defaultItem, isPurchased);
}

void CharacterShopItemView::TryOnAndWear(
    const ShopItemItem* entry, const std::string& skin, const std::string& defaultItem, bool isPurchased)
{
    // The try-on happens for unowned garments too; only the saving below depends on ownership.
    if (::PersBuilder* builder = CustomizeCharacterWindow::PersBuilder.Get()) {
        builder->AddSkin(skin);
        builder->PlaySelect();
    }
    UserCharacter* character = UserCharacter::Current();
    if (isPurchased && character != nullptr) {
        if (const std::shared_ptr<UserClothesPack> pack = character->CurrentPack()) {
            const std::shared_ptr<Item> item = entry != nullptr ? entry->Item() : nullptr;
            // With an item its garment is put on; with no entry at all the base item's group is
            // cleared. An entry that has lost its item does neither, so it can't strip a group by
            // accident.
            if (item != nullptr) {
                pack->SetClothesItem(*item);
            } else if (entry == nullptr) {
                pack->RemoveClothesItem(UserClothesPack::GetGroupFromItem(defaultItem));
            }
        }
        character->Save();
    }
    // Last, once the caller has changed the cart, because the panel slides according to the new
    // price.
    if (BuyCharacterItemPanel* panel = CustomizeCharacterWindow::BuyPanel.Get()) {
        panel->UpdatePanel();
    }
}

void CharacterShopItemView::PlayClickSound()
{
    if (SoundManager* sound = Game::Sound.Get()) {
        sound->PlaySound("click_icons_list");
    }
}
