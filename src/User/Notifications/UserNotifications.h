#pragma once
// The current player's choices about device notifications as the server keeps
// them: each kind with its switch, the groups the settings window lists them
// in, and the hours of the day within which notifications may arrive.

#include "Network/Queries/ServerObjects/Notifications/ServerUserNotifications.h"
#include "User/Notifications/UserNotification.h"
#include "User/Notifications/UserNotificationGroup.h"

#include "engine/json/OrderedMap.h"

#include <memory>
#include <vector>

class UserNotifications {
public:
    using NotifSection = engine::json::OrderedMap<int, ServerUserNotifications::ServerUserNotif>;
    using GroupSection = engine::json::OrderedMap<int, ServerUserNotifications::ServerUserNotifGrp>;
    using TimeSection = ServerUserNotifications::ServerUserNotifTm;

    // "notif", "notif_grp" and "notif_tm": a section that is sent rebuilds its
    // list (or sets the hours it names) in the section's order; none keeps that part.
    void Update(const NotifSection* notif, const GroupSection* notifGrp, const TimeSection* tm);

    // The group's kinds by `order`, equal orders in list order.
    std::vector<std::shared_ptr<UserNotification>> GetNotificationsOfGroup(int groupIndex) const;
    // The first kind with the id; null when the list has none.
    std::shared_ptr<UserNotification> GetNotificationsById(int Id) const;

    // First and last hour of the day at which notifications may arrive.
    int MinTime = 0;
    int MaxTime = 0;
    std::vector<std::shared_ptr<UserNotification>> Notifications;
    std::vector<std::shared_ptr<UserNotificationGroup>> Groups;

private:
    void UpdateTime(const TimeSection& tm);
    void UpdateGroups(const GroupSection& notifGrp);
    void UpdateNotifications(const NotifSection& notif);
};
