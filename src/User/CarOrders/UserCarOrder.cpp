#include "User/CarOrders/UserCarOrder.h"

#include "Core/GameTime.h"
#include "Game.h"
#include "Static/Items/Item.h"
#include "Static/Items/Items.h"
#include "Static/StaticData.h"
#include "User/CarOrders/UserCarOrders.h"
#include "User/UserData.h"

#include <algorithm>

namespace {

constexpr int FAKE_ORDER_ID = 1;
constexpr int FAKE_ORDER_NEED_ITEM = 25;
constexpr int FAKE_ORDER_NEED_COUNT = 3;
constexpr int FAKE_ORDER_TOKENS = 15;

UserCarOrders* CarOrdersBoard() { return UserCarOrders::Current.get(); }

} // namespace

std::int64_t UserCarOrder::TimeLeft() const { return std::max<std::int64_t>(0, Time - GameTime::Now()); }

bool UserCarOrder::CanSend(bool checkWithCurrentReward, const AdOptions*) const
{
    const UserCarOrders* board = CarOrdersBoard();
    if (board == nullptr || QuerySended || TimeLeft() >= 1) {
        return false;
    }
    return !(checkWithCurrentReward && board->CanGetReward());
}

bool UserCarOrder::Send(const AdOptions* adOptions)
{
    UserCarOrders* board = CarOrdersBoard();
    if (!CanSend(true, adOptions) || board == nullptr) {
        return false;
    }
    QuerySended = true;
    board->WaitingForReward = true;
    board->ResetReward();
    return true;
}

int UserCarOrder::GetFp() const
{
    const Items* items = Game::Static != nullptr ? Game::Static->Items.get() : nullptr;
    const std::shared_ptr<Item> token = items != nullptr ? items->FPToken() : nullptr;
    if (token == nullptr) {
        return 0;
    }
    for (const ItemCount& prize : PrizeItems) {
        if (prize.ItemId == token->Id) {
            return prize.Count;
        }
    }
    return 0;
}

std::shared_ptr<UserCarOrder> UserCarOrder::getFakeFPUserOrder()
{
    auto order = std::make_shared<UserCarOrder>(FAKE_ORDER_ID);
    order->Type = std::string(TYPE_FAKE);
    order->NeedItems = {ItemCount(FAKE_ORDER_NEED_ITEM, FAKE_ORDER_NEED_COUNT)};
    const Items* items = Game::Static != nullptr ? Game::Static->Items.get() : nullptr;
    if (const std::shared_ptr<Item> token = items != nullptr ? items->FPToken() : nullptr) {
        order->PrizeItems = {ItemCount(token->Id, FAKE_ORDER_TOKENS)};
    }
    return order;
}
