/*
 * Passes scheduling and cancelling to the current social adapter when that adapter also offers the
 * desktop-store notifications, and does nothing otherwise.
 */
#include "Platform/Mobile/Notifications/NotificationsManager/MobileLocalNotificationsManagerWNDS.h"

#include "Game.h"
#include "Platform/Adapter/AbstractSocialAdapter.h"
#include "Platform/Adapter/SocialNetwork.h"
#include "Platform/Mobile/Notifications/NotificationsManager/IDesktopStoreNotifications.h"

namespace {

IDesktopStoreNotifications* DesktopStore()
{
    // Looked up on each call, so a changed adapter is picked up; a null or different adapter gives
    // null.
    return Game::Social != nullptr ? dynamic_cast<IDesktopStoreNotifications*>(Game::Social->Adapter.get()) : nullptr;
}

} // namespace

void MobileLocalNotificationsManagerWNDS::CancelNotifications(const std::vector<MobileNotification>& /*kinds*/)
{
    // The kinds are ignored; the store is told to cancel all.
    if (auto* store = DesktopStore()) {
        store->CancelAllLocalNotifications();
    }
}

void MobileLocalNotificationsManagerWNDS::AddNotificationToDeviceSchedule(const MobileNotificationSchedule& schedule)
{
    if (auto* store = DesktopStore()) {
        store->SendLocalNotification(schedule.Message(), schedule.Timestamp, schedule.NotificationId);
    }
}
