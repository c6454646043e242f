/*
 * Schedules one reminder for the car order with the longest wait, so it comes after all of them.
 */
#include "Platform/Mobile/Notifications/NotificationDatas/MobileNotificationDataOrderReady.h"

#include "Game.h"
#include "User/CarOrders/UserCarOrder.h"
#include "User/CarOrders/UserCarOrders.h"
#include "User/UserData.h"

#include <algorithm>

MobileNotificationDataOrderReady::MobileNotificationDataOrderReady(int id, std::optional<int> parentId) : MobileNotificationDataBase(id, parentId)
{
    if (Game::User == nullptr || Game::User->CarOrders == nullptr) {
        return;
    }
    std::int64_t longest = 0;
    for (const auto& [id, order] : Game::User->CarOrders->All) {
        // A limited-time order counts by its limit and the others by their own time left: limit
        // 500 against 300 gives 500.
        longest = std::max(longest, order->IsLimitTimeOrder ? order->TimeLimitLeft() : order->TimeLeft());
    }
    SetTimeIn(longest);
}
