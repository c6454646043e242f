/*
 * Sells keys through one clip with two kinds of goods: _data holds either a bank item or a shop
 * entry, and BankItem and ShopEntry each return null for the other kind. Drawing, contents and
 * buying all branch on that. A bank item is handed to the user's bank, while a shop entry is
 * checked against the player's money, bought here and then shown flying to the window's bookmark.
 */
#include "UI/Screens/MiniGames/ForestGame/MainWindow/Bariga/ForestKeyShopItemClip.h"

#include "Game.h"
#include "Static/Bank/UserBank.h"
#include "Static/Bank/UserBankItem.h"
#include "Static/Items/Item.h"
#include "Static/Items/ItemFCount.h"
#include "Static/Shop/ShopItemItem.h"
#include "UI/ControlElements/ButtonTextIcon.h"
#include "UI/DropController.h"
#include "UI/Screens/MiniGames/ForestGame/MainWindow/ForestMainWindow.h"
#include "User/GameChecks.h"
#include "User/MiniGames/UserForestData.h"
#include "User/UserData.h"
#include "User/UserItems.h"
#include "Utils/TextFormatting.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

#include <utility>

void ForestKeyShopItemClip::Init(ForestMainWindow* window, Data data)
{
    // Set before the base Init, whose Draw already needs to know what is for sale.
    _data = std::move(data);
    ForestKeyAbstractItemClip::Init(window, CHEST_TYPE_REAL);
}

std::shared_ptr<UserBankItem> ForestKeyShopItemClip::BankItem() const
{
    const auto* bank = std::get_if<std::shared_ptr<UserBankItem>>(&_data);
    return bank != nullptr ? *bank : nullptr;
}

std::shared_ptr<ShopItemItem> ForestKeyShopItemClip::ShopEntry() const
{
    const auto* entry = std::get_if<std::shared_ptr<ShopItemItem>>(&_data);
    return entry != nullptr ? *entry : nullptr;
}

std::vector<ItemCount> ForestKeyShopItemClip::rewardItems() const
{
    if (const auto entry = ShopEntry()) {
        return {entry->GetItemCount()};
    }
    // A bank item's contents come from the user's forest data and not from the item itself, so
    // without that data the list is empty.
    return BankItem() != nullptr && _userForestData != nullptr ? _userForestData->BankItems : std::vector<ItemCount>{};
}

void ForestKeyShopItemClip::Draw()
{
    ForestKeyAbstractItemClip::Draw();
    Show(topPanel.Get(), false);
    // Kept in step with the direct hiding above, so that ShowTopPanel does not take the panel for
    // visible.
    _isTopPanelVisible = false;
    if (engine::GameObject* sale = salePanel.Get()) {
        if (engine::Text* text = sale->GetComponentInChildren<engine::Text>(true)) {
            text->SetText("x2");
        }
        sale->SetActive(BankItem() != nullptr);
    }
    RedrawButton();
}

void ForestKeyShopItemClip::RedrawButton()
{
    ButtonTextIcon* button = buyButton.Get();
    if (button == nullptr) {
        return;
    }
    if (const auto bank = BankItem()) {
        UserBank::MakeBuyButton(button, bank.get(), [this] { OnBtnClick(); });
    } else if (const auto entry = ShopEntry()) {
        DrawShopEntryButton(*button, *entry);
    }
}

void ForestKeyShopItemClip::DrawShopEntryButton(ButtonTextIcon& button, const ShopItemItem& entry)
{
    if (engine::Image* icon = button.Icon()) {
        icon->GetGameObject().SetActive(true);
    }
    // An entry without a price keeps the button's old text; a click on it still ends in
    // BuyShopEntry, which returns when there is no price.
    if (const auto price = entry.Price()) {
        TextFormatting::CheckAsianStringPrice(button, price->GetCeilItemCount(1), "buy_for");
    }
    button.SetOnDoubleClick([this] { OnBtnClick(); });
}

void ForestKeyShopItemClip::OnBtnClick()
{
    ForestKeyAbstractItemClip::OnBtnClick();
    // BuyShopEntry uses Game::User without checking it, so this test has to stay ahead of that
    // call.
    if (Game::User == nullptr) {
        return;
    }
    if (const auto bank = BankItem()) {
        if (Game::User->Bank != nullptr) {
            Game::User->Bank->Buy(*bank);
        }
    } else if (const auto entry = ShopEntry()) {
        BuyShopEntry(entry);
    }
}

void ForestKeyShopItemClip::BuyShopEntry(const std::shared_ptr<ShopItemItem>& entry)
{
    const auto price = entry->Price();
    if (!price || Game::Checks == nullptr || Game::User->Items == nullptr) {
        return;
    }
    // Checks the price of one piece, the same amount the button shows. If it is too much, the bank
    // gets a reference made from the item: a ModelId of "abc" gives "diamonds_buy_abc".
    if (!Game::Checks->EnoughMoney2(price->GetCeilCount(1))) {
        const auto item = entry->Item();
        if (Game::User->Bank != nullptr && item != nullptr) {
            Game::User->Bank->SetRef("diamonds_buy_" + item->ModelId);
        }
        return;
    }
    // A refused purchase ends here, so no items fly for something that was not bought.
    if (!Game::User->Items->BuyItems(entry, 1, 0, 0, nullptr, nullptr)) {
        return;
    }
    DropController* drops = DropController::Instance();
    engine::GameObject* bookmark = _window != nullptr ? _window->GetGameBookmark() : nullptr;
    // The flight is only for show and the purchase is already made, so a missing controller or
    // bookmark just skips it.
    if (drops != nullptr && bookmark != nullptr) {
        const engine::Vector3 from = chest ? chest->GetTransform().Position() : GetTransform().Position();
        drops->DropItems(entry->GetItemCount(), from, bookmark->GetTransform().Position());
    }
}

void ForestKeyShopItemClip::UpdateUserBankItem(const std::shared_ptr<UserBankItem>& item)
{
    // A shop entry is never replaced by a bank item, and the same pointer needs no redraw. The
    // comparison is by pointer, not by content.
    if (ShopEntry() != nullptr || item == BankItem()) {
        return;
    }
    _data = item;
    // The button alone is redrawn, as the contents and the sale panel do not depend on which bank
    // item is held.
    RedrawButton();
}
