/*
 * Turns a schedule into a notification for the local centre, and turns what comes back into a
 * report record. The intent data written when scheduling travels with the notification, and Handle
 * parses it again on arrival. Arrivals come through the subscription made in the constructor; a
 * notification that opened the app before that is fetched by CheckOpenedByNotification. Both paths
 * end in Handle, which passes the record to the report callback.
 */
#include "Platform/Mobile/Notifications/NotificationsManager/MobileLocalNotificationsManagerAndroid.h"

#include "Core/GameTime.h"
#include "GameLogger.h"

#include <exception>
#include <utility>

MobileLocalNotificationsManagerAndroid::MobileLocalNotificationsManagerAndroid(Report report) : _report(std::move(report))
{
    AddListeners();
}

// The subscription's lambda holds a raw this, so it must end before the object does.
MobileLocalNotificationsManagerAndroid::~MobileLocalNotificationsManagerAndroid() { RemoveListeners(); }

void MobileLocalNotificationsManagerAndroid::CancelNotification(int id) { LocalNotificationCenterStandIn::CancelNotification(id); }

void MobileLocalNotificationsManagerAndroid::CancelNotifications(const std::vector<MobileNotification>& /*kinds*/)
{
    // The kinds are ignored: everything scheduled goes, whatever kind it is.
    LocalNotificationCenterStandIn::CancelAllNotifications();
}

void MobileLocalNotificationsManagerAndroid::AddNotificationToDeviceSchedule(const MobileNotificationSchedule& schedule)
{
    // A time that is due or past is dropped without a log: at 1000, a timestamp of 1000 is skipped
    // and 1001 is scheduled.
    if (schedule.Timestamp <= GameTime::Now()) {
        return;
    }
    const std::string channel = schedule.Channel();
    // The centre overwrites a channel of the same id, so registering before each send leaves one
    // entry.
    LocalNotificationCenterStandIn::RegisterNotificationChannel({channel, channel, channel, IMPORTANCE_HIGH});
    LocalNotificationCenterStandIn::Notification notification;
    notification.Id = schedule.NotificationId;
    notification.ChannelId = channel;
    notification.Title = schedule.Title();
    notification.Text = schedule.Message();
    notification.SmallIcon = schedule.SmallIcon();
    notification.LargeIcon = schedule.BigIcon();
    notification.FireTime = schedule.Timestamp;
    notification.AutoCancel = true;
    notification.IntentData = IntentData(schedule);
    LocalNotificationCenterStandIn::SendNotificationWithExplicitID(notification);
}

std::string MobileLocalNotificationsManagerAndroid::IntentData(const MobileNotificationSchedule& schedule)
{
    engine::json::Value data = engine::json::Value::object();
    data["lang_key"] = schedule.Key();
    data["type"] = schedule.Type();
    data["notif_id"] = std::to_string(schedule.NotificationId);
    data["group_id"] = std::to_string(schedule.NotificationGroupId());
    return data.dump();
}

void MobileLocalNotificationsManagerAndroid::CheckOpenedByNotification()
{
    if (const auto opened = LocalNotificationCenterStandIn::GetLastNotificationIntent()) {
        Handle(*opened, true);
    }
}

void MobileLocalNotificationsManagerAndroid::AddListeners()
{
    // Dropping the old subscription first keeps a repeated call from reporting each arrival twice.
    _received.Dispose();
    _received = LocalNotificationCenterStandIn::OnNotificationReceived.Subscribe(
        [this](const LocalNotificationCenterStandIn::Notification& notification) { OnReceived(notification); });
}

void MobileLocalNotificationsManagerAndroid::RemoveListeners() { _received.Dispose(); }

void MobileLocalNotificationsManagerAndroid::OnReceived(const LocalNotificationCenterStandIn::Notification& notification)
{
    const auto opened = LocalNotificationCenterStandIn::GetLastNotificationIntent();
    // Counts as opened when its id matches the last tapped notification's.
    Handle(notification, opened && opened->Id == notification.Id);
}

void MobileLocalNotificationsManagerAndroid::Handle(const LocalNotificationCenterStandIn::Notification& notification, bool opened)
{
    GameLogger::info(std::string(TAG) + " Received a new message");
    GameLogger::info(std::string(TAG) + " channel_id: " + notification.ChannelId + ", title: " + notification.Title +
                     ", body: " + notification.Text + ", data: " + notification.IntentData +
                     ", opened: " + (opened ? "True" : "False"));
    engine::json::Value record = engine::json::Value::object();
    record["notif_type"] = notification.Id;
    record["channel_id"] = notification.ChannelId;
    record["opened"] = opened;
    if (!notification.IntentData.empty()) {
        // Data that does not parse to an object is logged and the whole record is dropped.
        const engine::json::Value data = engine::json::Value::parse(notification.IntentData, nullptr, false);
        if (!data.is_object()) {
            GameLogger::error(std::string(TAG) + " The notification's data is not an object: " + notification.IntentData);
            return;
        }
        // Copied last, so a data key named like one of the fields above replaces it.
        for (const auto& [key, value] : data.items()) {
            record[key] = value;
        }
    }
    _report(std::move(record));
}
