/*
 * Shows a fuel offer and buys it on a tap. Draw fills in count, price and icon, wires the button
 * by the kind of price, and ends by refreshing the lock. A tap checks the price again, then buys
 * and redraws, leads to the bank, or says that items are missing. The offer is optional
 * throughout, so each method reads its price anew.
 */
#include "UI/Screens/Party/Submarine/PartySubmarineBuyFuelItem.h"

#include "Game.h"
#include "Network/Queries/ServerObjects/Party/PartySubmarineStatic.h"
#include "Static/Areas/Areas.h"
#include "Static/Bank/UserBank.h"
#include "Static/Items/Item.h"
#include "Static/Items/ItemFCount.h"
#include "Static/Shop/ShopItemItem.h"
#include "UI/ControlElements/ButtonTextIcon.h"
#include "UI/DropController.h"
#include "UI/HUD/HUD.h"
#include "UI/IconPlacer.h"
#include "User/GameChecks.h"
#include "User/Offers/Party/UserPartySubmarine.h"
#include "User/UserData.h"
#include "User/UserItems.h"
#include "Utils/Utils.h"

#include "engine/core/Unit.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

#include <string>
#include <utility>

void PartySubmarineBuyFuelItem::Init(UserPartySubmarine& submarine, std::shared_ptr<ShopItemItem> shopItem)
{
    Submarine = &submarine;
    _shopItem = std::move(shopItem);
    // The fields are set before this test and before the base set-up, so a redraw started from
    // there would find the offer. Without one, the base set-up is skipped.
    if (_shopItem == nullptr) {
        GetGameObject().SetActive(false);
        return;
    }
    PartySubmarineFuelItem::Init();
}

bool PartySubmarineBuyFuelItem::IsPremiumPrice() const
{
    const auto price = _shopItem != nullptr ? _shopItem->Price() : std::nullopt;
    const auto item = price ? price->GetItem() : nullptr;
    return item != nullptr && item->IsMoney2();
}

bool PartySubmarineBuyFuelItem::HasPrice() const
{
    const auto price = _shopItem != nullptr ? _shopItem->Price() : std::nullopt;
    // Only the purchase may open the bank; a redraw only looks.
    return price && Game::Checks != nullptr && Game::Checks->EnoughItems(&*price, 1, 0, false, false);
}

// A price of 50 with 30 held locks the button, unless it is in premium currency. With no price at
// all neither test holds, so the item is locked too.
bool PartySubmarineBuyFuelItem::IsLocked() const { return !IsPremiumPrice() && !HasPrice(); }

void PartySubmarineBuyFuelItem::Draw()
{
    const auto price = _shopItem != nullptr ? _shopItem->Price() : std::nullopt;
    if (countText != nullptr && _shopItem != nullptr) {
        countText->SetText("x" + std::to_string(_shopItem->Count));
    }
    if (button != nullptr && price) {
        if (const auto item = price->GetItem(); item != nullptr && button->Icon() != nullptr) {
            button->Icon()->GetGameObject().SetActive(true);
            IconPlacer::LoadItemImage(button->Icon(), *item).Done();
        }
        button->SetText(std::to_string(price->GetCount()));
        // Draw runs again after each purchase, so the old handlers go first; otherwise one tap
        // would buy several times.
        _clicks.Clear();
        button->RemoveAllClickListeners();
        if (IsPremiumPrice()) {
            button->SetOnDoubleClick([this] { OnBuyClick(); });
        } else {
            _clicks.Add(button->onClick().Subscribe([this](const engine::Unit&) { OnBuyClick(); }));
        }
    }
    if (informer != nullptr) {
        const auto catalogue = Submarine != nullptr ? Submarine->Static() : nullptr;
        // The informer lights only for a price in the event's own coin that the player can pay: at
        // a price of 50 it shows with 50 held and not with 49. `coins` also guards the read of the
        // price below, as it is false without one.
        const bool coins = price && catalogue != nullptr && catalogue->CoinItem != nullptr && price->ItemId == catalogue->CoinItem->Id;
        const int held = Game::User != nullptr && Game::User->Items != nullptr
            ? Game::User->Items->GetCount(price ? price->ItemId : 0, false, Areas::FARM)
            : 0;
        informer->SetActive(coins && held >= price->GetCount());
    }
    OnItemsChange();
}

void PartySubmarineBuyFuelItem::OnItemsChange()
{
    if (button != nullptr) {
        // A locked offer still takes the tap that says what is missing.
        button->SetLock(IsLocked(), true);
    }
}

void PartySubmarineBuyFuelItem::OnBuyClick()
{
    const auto price = _shopItem != nullptr ? _shopItem->Price() : std::nullopt;
    if (!price || Game::Checks == nullptr || Game::User == nullptr || Game::User->Items == nullptr) {
        return;
    }
    // The fourth argument is true here and false in HasPrice: this call may open the bank, while
    // the redraw's call may not.
    if (Game::Checks->EnoughItems(&*price, 1, 0, true, false)) {
        Game::User->Items->BuyItems(_shopItem, 1, 0, -1, nullptr, nullptr);
        // Only the flying drop depends on the HUD and the picture; the purchase is already made.
        if (Game::HUD && fuelImage != nullptr) {
            Game::HUD->DropController().DropItems(_shopItem->GetItemCount(), fuelImage->GetTransform().Position());
        }
        // Paying has changed what is held, so the lock and the informer have to be worked out
        // again.
        Draw();
        return;
    }
    if (IsPremiumPrice()) {
        // The check has opened the premium bank.
        if (const auto item = _shopItem->Item(); item != nullptr && Game::User->Bank != nullptr) {
            // Tags the bank visit with the item it came from; the offer is known to exist, since a
            // premium price was read from it.
            Game::User->Bank->SetRef("diamonds_buy_" + item->ModelId);
        }
        return;
    }
    if (button != nullptr) {
        Utils::ShowFloatingText(button->GetTransform(), Game::Localize("buy_not_enough_items"));
    }
}
