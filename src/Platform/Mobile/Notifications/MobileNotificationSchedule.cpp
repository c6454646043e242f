/*
 * Pairs an id and a fire time with a shared kind object and asks that object for each text at the
 * moment of the call. The time is a copy of its own, so moving one schedule changes neither the
 * kind nor other schedules sharing it. The data pointer must not be null, as the getters use it
 * unchecked.
 */
#include "Platform/Mobile/Notifications/MobileNotificationSchedule.h"

#include "Platform/Mobile/Notifications/NotificationDatas/MobileNotificationDataBase.h"

#include <utility>

MobileNotificationSchedule::MobileNotificationSchedule(
    int notificationId, std::int64_t timestamp, std::shared_ptr<MobileNotificationDataBase> data)
    : NotificationId(notificationId), Timestamp(timestamp), _data(std::move(data))
{
}

std::string MobileNotificationSchedule::Type() const { return _data->Name(); }
std::string MobileNotificationSchedule::Title() const { return _data->Title(); }
std::string MobileNotificationSchedule::Key() const { return _data->Key(); }
std::string MobileNotificationSchedule::Message() const { return _data->Text(); }
std::string MobileNotificationSchedule::SmallIcon() const { return _data->SmallIcon(); }
std::string MobileNotificationSchedule::BigIcon() const { return _data->BigIcon(); }
std::string MobileNotificationSchedule::Channel() const { return _data->Channel(); }
int MobileNotificationSchedule::NotificationGroupId() const { return _data->GroupId(); }
