#pragma once
// Android's local notifications: schedules each notification on the "General"
// channel with its intent data, cancels them, and reports notifications that
// arrive or open the app as "notif" records.

#include "Platform/Mobile/Notifications/NotificationsManager/LocalNotificationCenterStandIn.h"
#include "Platform/Mobile/Notifications/NotificationsManager/MobileLocalNotificationsManager.h"

#include "engine/core/Disposable.h"
#include "engine/json/Value.h"

#include <functional>
#include <string>

class MobileLocalNotificationsManagerAndroid : public MobileLocalNotificationsManager {
public:
    static constexpr int IMPORTANCE_HIGH = 4;

    using Report = std::function<void(engine::json::Value record)>;

    // `report` sends a "notif" record once the game has loaded.
    explicit MobileLocalNotificationsManagerAndroid(Report report);
    ~MobileLocalNotificationsManagerAndroid() override;

    void CancelNotification(int id) override;
    void CancelNotifications(const std::vector<MobileNotification>& kinds) override;
    void AddNotificationToDeviceSchedule(const MobileNotificationSchedule& schedule) override;
    void CheckOpenedByNotification() override;
    void AddListeners() override;
    void RemoveListeners() override;

    // "lang_key", "type", "notif_id" and "group_id", in this order.
    static std::string IntentData(const MobileNotificationSchedule& schedule);

private:
    void OnReceived(const LocalNotificationCenterStandIn::Notification& notification);
    void Handle(const LocalNotificationCenterStandIn::Notification& notification, bool opened);

    Report _report;
    engine::Disposable _received;
};
