#pragma once
// The device side of the local notifications. The base does nothing; each
// platform's form overrides what its device offers.

#include "Platform/Mobile/Notifications/MobileNotification.h"
#include "Platform/Mobile/Notifications/MobileNotificationSchedule.h"

#include <vector>

class MobileLocalNotificationsManager {
public:
    static constexpr const char* TAG = "[LocalNotifications]";

    // Each form calls AddListeners from its own constructor, where its override is in force.
    MobileLocalNotificationsManager() = default;
    virtual ~MobileLocalNotificationsManager() = default;

    virtual void CancelNotification(int /*id*/) {}
    virtual void CancelNotifications(const std::vector<MobileNotification>& /*kinds*/) {}
    virtual void AddNotificationToDeviceSchedule(const MobileNotificationSchedule& /*schedule*/) {}
    virtual void CheckOpenedByNotification() {}
    virtual void AddListeners() {}
    virtual void RemoveListeners() {}
    void Free() { RemoveListeners(); }
};
