#include "User/CarOrders/UserCarOrders.h"

#include "Game.h"
#include "User/UserData.h"
#include "User/UserItems.h"

#include <stdexcept>

engine::Promise<void> UserCarOrders::GetReward()
{
    if (!CanGetReward()) {
        return engine::Promise<void>::Rejected(std::make_exception_ptr(std::runtime_error("[UserCarOrders] No reward to collect")));
    }
    const std::vector<ItemCount> reward = CurrentReward.Value();
    ResetReward();
    if (Game::User != nullptr && Game::User->Items != nullptr) {
        Game::User->Items->AddItems(reward);
    }
    return engine::Promise<void>::Resolved();
}

void UserCarOrders::ResetReward() { CurrentReward.SetValue({}); }
