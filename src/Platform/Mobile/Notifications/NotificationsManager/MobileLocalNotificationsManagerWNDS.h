#pragma once
// The local notifications of the desktop-store build, shown by the store's
// adapter when it is the current one. The notification service does not
// create this form.

#include "Platform/Mobile/Notifications/NotificationsManager/MobileLocalNotificationsManager.h"

class MobileLocalNotificationsManagerWNDS : public MobileLocalNotificationsManager {
public:
    void CancelNotification(int /*id*/) override {}
    void CancelNotifications(const std::vector<MobileNotification>& kinds) override;
    void AddNotificationToDeviceSchedule(const MobileNotificationSchedule& schedule) override;
};
