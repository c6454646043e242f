/*
 * Takes a stall slot through its life: goods put up, promoted, sold, then collected or cleared.
 * Player actions change the slot and the player's items first and then queue a command without
 * waiting for its outcome, while a server record overwrites goods, price, buyer and promotion. The
 * promotion count and the free timer belong to the owning UserMarket, which also raises the update
 * event for some of these changes.
 */
#include "User/Market/UserMarketSlot.h"

#include "Core/GameTime.h"
#include "Core/Sound/SoundManager.h"
#include "Game.h"
#include "Network/Queries/GameNetwork.h"
#include "Network/Queries/Operations/Api/Market/MarketAddAdToSlotOperation.h"
#include "Network/Queries/Operations/Api/Market/MarketClearSlotOperation.h"
#include "Network/Queries/Operations/Api/Market/MarketGetRewardOperation.h"
#include "Network/Queries/Operations/Api/Market/MarketSellItemsOperation.h"
#include "Network/Queries/QueryManager.h"
#include "Network/Queries/ServerObjects/Market/ServerUserMarketSlot.h"
#include "Network/Queries/ServerObjects/User/ServerUser.h"
#include "Static/Areas/Areas.h"
#include "Static/Items/Items.h"
#include "Static/Market/Market.h"
#include "Static/StaticData.h"
#include "User/AllUsers.h"
#include "User/GameChecks.h"
#include "User/Market/UserMarket.h"
#include "User/UserData.h"
#include "User/UserItems.h"

#include <algorithm>

namespace {

const ::Market* SlotMarketSettings()
{
    return Game::Static != nullptr ? Game::Static->Market.get() : nullptr;
}

void QueueSlotCommand(std::shared_ptr<IOperation> operation)
{
    QueryManager* queries = Game::Network != nullptr ? Game::Network->QueryManager.get() : nullptr;
    if (queries != nullptr) {
        queries->MultiRequest(std::move(operation)).Catch([](const std::exception_ptr&) {});
    }
}

UserItems* SellerItems(const UserMarket& market) { return market.User != nullptr ? market.User->Items.get() : nullptr; }

} // namespace

// All three conditions count: a visitor can see a sold slot in another player's stall, but only
// the owner may collect, and a cost of 0 leaves nothing to pay out.
bool UserMarketSlot::CanGetReward() const { return Cost > 0 && BoughtUser != nullptr && Market->User->IsCurrent(); }

std::int64_t UserMarketSlot::PromoteTimeLeft() const
{
    // Clamped at zero: an end time of 100 read at time 130 gives 0, not -30, so a finished
    // promotion looks the same as none.
    return std::max<std::int64_t>(0, PromoteTime - GameTime::Now());
}

void UserMarketSlot::Update(const ServerUserMarketSlot& record)
{
    // Unlike in the stall's own update, a missing field here means absent, not unchanged: no item
    // empties the slot, no buyer unsets the sale and no time ends the promotion. LastItem alone
    // survives an empty record.
    if (record.Item) {
        ItemCount = record.Item->Clone();
        Cost = record.Item->Price;
        LastItem = ItemCount->GetItem();
    } else {
        ItemCount.reset();
        Cost = 0;
    }
    BoughtUser = record.BoughtUser && Game::AllUsers != nullptr ? Game::AllUsers->CreateUser(&*record.BoughtUser, false)
                                                                : nullptr;
    PromoteTime = record.AdTime.value_or(0);
}

engine::Promise<void> UserMarketSlot::SellItems(const ItemCountPrice& goods, bool promote, bool fromStorageUpgrade)
{
    if (SoundManager* sound = Game::Sound.Get()) {
        sound->PlaySoundMarketSale();
    }
    ItemCount = goods.Clone();
    Cost = goods.Price;
    LastItem = ItemCount->GetItem();
    if (UserItems* items = SellerItems(*Market)) {
        // The goods leave the seller's items as soon as they are listed, not when they are sold.
        items->RemoveItems({*ItemCount}, Areas::FARM);
    }
    if (promote) {
        // The stall does the spending, as this may also start its cooldown. No separate promotion
        // command is queued, since the sell command below carries the flag.
        Market->DecreaseAdCount();
        const ::Market* settings = SlotMarketSettings();
        PromoteTime = GameTime::Now() + (settings != nullptr ? settings->AdLife : 0);
    }
    Market->InvokeUpdate(this);
    QueueSlotCommand(std::make_shared<MarketSellItemsOperation>(Id, goods, promote, fromStorageUpgrade));
    return engine::Promise<void>::Resolved();
}

void UserMarketSlot::PromoteSlot(const AdOptions* advert)
{
    const ::Market* settings = SlotMarketSettings();
    if (settings == nullptr) {
        return;
    }
    if (advert == nullptr && !Market->IsTTFreeAdAvailable()) {
        if (Game::Checks != nullptr && !Game::Checks->EnoughMoney2(settings->AdPrice.Count, true)) {
            return;
        }
        if (UserItems* items = SellerItems(*Market)) {
            items->RemoveItems({settings->AdPrice}, Areas::FARM);
        }
    }
    // Counted from now, so promoting again restarts the period instead of extending it: with a
    // life of 60 and 20 still left, it ends in 60, not in 80.
    PromoteTime = GameTime::Now() + settings->AdLife;
    QueueSlotCommand(std::make_shared<MarketAddAdToSlotOperation>(Id, advert));
}

engine::Promise<void> UserMarketSlot::Clear(const AdOptions* advert)
{
    const ::Market* settings = SlotMarketSettings();
    const ::ItemCount* price = settings != nullptr ? &settings->PriceClean : nullptr;
    // Stands before ClearGoods so that a player who is short keeps the goods on the stall.
    if (advert == nullptr && Game::Checks != nullptr && !Game::Checks->EnoughItems(price, 1, Areas::FARM, true)) {
        return engine::Promise<void>::Rejected();
    }
    ClearGoods();
    if (UserItems* items = SellerItems(*Market); advert == nullptr && price != nullptr && items != nullptr) {
        items->RemoveItems({*price}, Areas::FARM);
    }
    Market->InvokeUpdate(this);
    QueueSlotCommand(std::make_shared<MarketClearSlotOperation>(Id, advert));
    return engine::Promise<void>::Resolved();
}

bool UserMarketSlot::GetReward()
{
    if (!CanGetReward()) {
        return false;
    }
    UserItems* items = SellerItems(*Market);
    const std::shared_ptr<Item> coins = Game::Static != nullptr && Game::Static->Items != nullptr
        ? Game::Static->Items->Money1()
        : nullptr;
    if (items != nullptr && coins != nullptr) {
        // Must run before ClearGoods, which sets Cost to 0; in the other order the player would be
        // paid nothing.
        items->AddItems(*coins, Cost, Areas::FARM);
    }
    ClearGoods();
    // Without a buyer CanGetReward turns false and the slot counts as empty, so a second call
    // collects nothing.
    BoughtUser.reset();
    PromoteTime = 0;
    QueueSlotCommand(std::make_shared<MarketGetRewardOperation>(Id));
    return true;
}

// Leaves BoughtUser, PromoteTime and LastItem as they are; GetReward resets the first two itself.
void UserMarketSlot::ClearGoods()
{
    ItemCount.reset();
    Cost = 0;
}
