/*
 * Merges server records into one order and answers whether it is due and can be paid for. The
 * constructor goes through the same Update, so a first record that lacks a field leaves that
 * field's default.
 */
#include "User/PersOrders/UserPersOrder.h"

#include "Core/GameTime.h"
#include "Game.h"
#include "Network/Queries/ServerObjects/Orders/ServerPersOrder.h"
#include "Static/PersOrders/PersOrders.h"
#include "Static/StaticData.h"
#include "User/GameChecks.h"

#include <algorithm>

namespace {

constexpr int PERS_ORDER_MAIN_AREA = 0;

} // namespace

UserPersOrder::UserPersOrder(int id, const ServerPersOrder& data) : Id(id) { Update(data); }

void UserPersOrder::Update(const ServerPersOrder& data)
{
    if (data.NeedItems) {
        NeedItems = *data.NeedItems;
    }
    if (data.Reward) {
        Reward = *data.Reward;
    }
    // Without loaded static data the previous Source stays, so it can be null.
    if (data.Source && Game::Static != nullptr && Game::Static->PersOrders != nullptr) {
        Source = Game::Static->PersOrders->Get(*data.Source);
    }
    if (data.Time) {
        Time = *data.Time;
    }
    if (data.AdvertId) {
        AdvertId = *data.AdvertId;
    }
    if (data.AdvertReward) {
        // An advert reward without items or arguments empties those lists rather than keeping the
        // old ones, and still counts as present.
        AdvertReward = data.AdvertReward->Items.value_or(std::vector<ItemCount>{});
        HasAdvertReward = true;
        AdvertTextKey = data.AdvertReward->TranslKey;
        AdvertTextArgs = data.AdvertReward->TranslArgs.value_or(std::vector<std::string>{});
    }
}

// With Time 1000, the result is 60 at 940 and 0 at 1100.
std::int64_t UserPersOrder::TimeLeft() const { return std::max<std::int64_t>(0, Time - GameTime::Now()); }

bool UserPersOrder::CanSend() const { return HasItems(NeedItems); }

bool UserPersOrder::HasItems(const std::vector<ItemCount>& items)
{
    return Game::Checks != nullptr && Game::Checks->EnoughItems(items, 1, PERS_ORDER_MAIN_AREA, true);
}
