#include "User/Train/UserTrainOrders.h"

#include "Core/GameTime.h"
#include "Static/Items/Item.h"
#include "User/Train/UserTrainGroup.h"
#include "User/Train/UserTrainOrder.h"

#include <algorithm>

std::int64_t UserTrainOrders::TimeLeftToStart() const { return std::max<std::int64_t>(0, TimeStart - GameTime::Now()); }

std::int64_t UserTrainOrders::TimeLeftToEnd() const { return std::max<std::int64_t>(0, TimeEnd - GameTime::Now()); }

bool UserTrainOrders::NeedComeIn() const { return TimeLeftToStart() == 0; }

bool UserTrainOrders::NeedComeOut() const
{
    return CompletedGroupsCount() == 0 && (TimeLeftToEnd() == 0 || TimeLeftToStart() > 0);
}

int UserTrainOrders::CompletedGroupsCount() const
{
    return static_cast<int>(std::count_if(
        Groups.begin(), Groups.end(), [](const auto& group) { return group != nullptr && group->IsCompleted(); }));
}

bool UserTrainOrders::IsAllComplete() const { return CompletedGroupsCount() == static_cast<int>(Groups.size()); }

int UserTrainOrders::OrdersCount() const
{
    int count = 0;
    for (const auto& group : Groups) {
        count += group != nullptr ? group->Count() : 0;
    }
    return count;
}

int UserTrainOrders::CompletedOrdersCount() const
{
    int count = 0;
    for (const auto& group : Groups) {
        count += group != nullptr ? group->CompletedCount() : 0;
    }
    return count;
}

bool UserTrainOrders::IsItemNeed(const Item& item) const
{
    return std::any_of(Groups.begin(), Groups.end(), [&item](const auto& group) {
        return group != nullptr && std::any_of(group->Orders.begin(), group->Orders.end(), [&item](const auto& entry) {
            const UserTrainOrder* order = entry.second.get();
            return order != nullptr && !order->IsCompleted && order->NeedItem.ItemId == item.Id;
        });
    });
}

void UserTrainOrders::Send(bool, const std::function<void()>&) {}

engine::Promise<void> UserTrainOrders::TrainInfo()
{
    InvokeUpdateEvent();
    return engine::Promise<void>::Resolved();
}
