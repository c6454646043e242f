/*
 * Keeps channels, scheduled notifications and cancels in static containers shared by the whole
 * process, so state stays until Reset. A delivered notification goes straight to the event's
 * subscribers; it need not have been scheduled, and delivery does not take it out of Scheduled.
 */
#include "Platform/Mobile/Notifications/NotificationsManager/LocalNotificationCenterStandIn.h"

#include "GameLogger.h"
#include "Platform/Mobile/Notifications/LocalClock.h"

void LocalNotificationCenterStandIn::RegisterNotificationChannel(const Channel& channel)
{
    // A known id is overwritten in place, so registering a channel again adds no duplicate.
    for (auto& known : Channels) {
        if (known.Id == channel.Id) {
            known = channel;
            return;
        }
    }
    Channels.push_back(channel);
}

void LocalNotificationCenterStandIn::SendNotificationWithExplicitID(const Notification& notification)
{
    Scheduled[notification.Id] = notification;
    GameLogger::debug("[LocalNotificationCenter] Scheduled " + std::to_string(notification.Id) + " at " +
                     std::to_string(notification.FireTime) + " (" + LocalClock::Format(notification.FireTime) + ") " +
                     notification.IntentData + " title \"" + notification.Title + "\" text \"" + notification.Text + "\"");
}

void LocalNotificationCenterStandIn::CancelNotification(int id)
{
    // An id that was never scheduled is still recorded as cancelled.
    Scheduled.erase(id);
    Cancelled.push_back(id);
}

void LocalNotificationCenterStandIn::CancelAllNotifications()
{
    Scheduled.clear();
    ++CancelAllCount;
    GameLogger::debug("[LocalNotificationCenter] Cancelled all");
}

void LocalNotificationCenterStandIn::Deliver(const Notification& notification, bool opensApp)
{
    // Stored before the event, since a subscriber reads GetLastNotificationIntent to tell whether
    // this one was tapped.
    if (opensApp) {
        LastOpened = notification;
    }
    OnNotificationReceived.Invoke(notification);
}

void LocalNotificationCenterStandIn::Reset()
{
    // Subscribers of OnNotificationReceived stay.
    Channels.clear();
    Scheduled.clear();
    Cancelled.clear();
    CancelAllCount = 0;
    LastOpened.reset();
}
