#include "User/CarOrders/UserCarOrders.h"

#include "Game.h"
#include "Network/Queries/GameNetwork.h"
#include "Network/Queries/Operations/Api/Orders/CarOrderRewardOperation.h"
#include "Network/Queries/QueryManager.h"
#include "Network/Queries/ServerObjects/Orders/ServerCarOrders.h"
#include "Static/Areas/Areas.h"
#include "Static/Items/Item.h"
#include "Static/Items/Items.h"
#include "Static/StaticData.h"
#include "User/CarOrders/UserCarOrder.h"
#include "User/UserData.h"
#include "User/UserItems.h"

#include <algorithm>
#include <stdexcept>

void UserCarOrders::Update(const ServerCarOrders* data)
{
    if (data == nullptr) {
        return;
    }
    if (data->Reward) {
        CurrentReward.SetValue(*data->Reward);
        WaitingForReward = false;
    }
    if (data->ExtraReward) {
        ExtraReward.SetValue(*data->ExtraReward);
    }
    if (data->BonusReward) {
        BonusReward.SetValue(*data->BonusReward);
    }
    if (data->CarOrders) {
        for (const auto& [id, record] : *data->CarOrders) {
            std::shared_ptr<UserCarOrder>& order = All[id];
            if (order != nullptr) {
                order->Update(record);
            } else {
                order = std::make_shared<UserCarOrder>(id, record);
            }
        }
    }
    if (data->AdvertId) {
        AdvertId = *data->AdvertId;
    }
    Updated.Invoke();
}

std::shared_ptr<UserCarOrder> UserCarOrders::GetById(int id) const
{
    const auto found = All.find(id);
    return found != All.end() ? found->second : nullptr;
}

std::vector<std::shared_ptr<UserCarOrder>> UserCarOrders::GetOrdersSorted() const
{
    std::vector<std::shared_ptr<UserCarOrder>> sorted;
    for (const auto& [id, order] : All) {
        sorted.push_back(order);
    }
    std::stable_sort(sorted.begin(), sorted.end(), [](const auto& a, const auto& b) { return a->Sort < b->Sort; });
    return sorted;
}

bool UserCarOrders::HaveOrdersCanSend(bool checkWithCurrentReward) const
{
    return std::any_of(All.begin(), All.end(), [checkWithCurrentReward](const auto& entry) {
        return entry.second->CanSend(checkWithCurrentReward, nullptr) && entry.second->TimeLeft() < 1;
    });
}

bool UserCarOrders::IsItemNeed(const Item& item) const
{
    return std::any_of(All.begin(), All.end(), [&item](const auto& entry) {
        const UserCarOrder& order = *entry.second;
        return order.TimeLeft() == 0 && std::any_of(order.NeedItems.begin(), order.NeedItems.end(),
                                            [&item](const ItemCount& need) { return need.ItemId == item.Id; });
    });
}

std::vector<std::shared_ptr<UserCarOrder>> UserCarOrders::getAllWithFPTokens() const
{
    std::vector<std::shared_ptr<UserCarOrder>> orders;
    const Items* items = Game::Static != nullptr ? Game::Static->Items.get() : nullptr;
    if (items == nullptr) {
        return orders;
    }
    for (const auto& [id, order] : All) {
        for (const ItemCount& prize : order->PrizeItems) {
            if (Items::IsFPItem(items->Get(prize.ItemId).get())) {
                orders.push_back(order);
            }
        }
    }
    return orders;
}

engine::Promise<void> UserCarOrders::GetReward()
{
    if (!CanGetReward()) {
        return engine::Promise<void>::Rejected(std::make_exception_ptr(std::runtime_error("[UserCarOrders] No reward to collect")));
    }
    const std::vector<ItemCount> reward = MergedReward();
    const std::vector<ItemCount> bonus = BonusReward.Value();
    if (Game::Network != nullptr && Game::Network->QueryManager != nullptr) {
        // The reward is the player's whatever the answer: the take does not wait for it.
        Game::Network->QueryManager->MultiRequest(std::make_shared<CarOrderRewardOperation>(CAR_X, CAR_Y, nullptr))
            .Catch([](const std::exception_ptr&) {});
    }
    ResetReward();
    if (Game::User != nullptr && Game::User->Items != nullptr) {
        Game::User->Items->AddItems(reward);
        Game::User->Items->AddItems(bonus);
        DoubleFPTokens(*Game::User->Items, reward, bonus);
    }
    return engine::Promise<void>::Resolved();
}

void UserCarOrders::DoubleFPTokens(UserItems& held, const std::vector<ItemCount>& reward, const std::vector<ItemCount>& bonus)
{
    const Items* items = Game::Static != nullptr ? Game::Static->Items.get() : nullptr;
    const std::shared_ptr<Item> token = items != nullptr ? items->FPToken() : nullptr;
    const std::shared_ptr<Item> doubler = items != nullptr ? items->FPDoubleToken() : nullptr;
    if (token == nullptr || doubler == nullptr) {
        return;
    }
    int won = 0;
    for (const std::vector<ItemCount>* list : {&reward, &bonus}) {
        for (const ItemCount& entry : *list) {
            won += entry.ItemId == token->Id ? entry.Count : 0;
        }
    }
    const int doubled = std::min(won, held.GetCount(doubler->Id, false, Areas::FARM));
    if (doubled > 0) {
        held.AddItems(*token, doubled, Areas::FARM);
        held.RemoveItems(*doubler, doubled, Areas::FARM);
    }
}

std::vector<ItemCount> UserCarOrders::MergedReward() const
{
    std::vector<ItemCount> reward = CurrentReward.Value();
    for (const ItemCount& extra : ExtraReward.Value()) {
        const auto same = std::find_if(
            reward.begin(), reward.end(), [&extra](const ItemCount& entry) { return entry.ItemId == extra.ItemId; });
        if (same != reward.end()) {
            same->Count += extra.Count;
        } else {
            reward.push_back(extra);
        }
    }
    return reward;
}

void UserCarOrders::ResetReward()
{
    CurrentReward.SetValue({});
    ExtraReward.SetValue({});
    BonusReward.SetValue({});
}
