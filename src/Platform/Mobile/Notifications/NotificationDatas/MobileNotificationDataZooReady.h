/*
 * Declares a kind that differs from its base in name and time source; icons and channel keep the
 * base's defaults.
 */
#pragma once
// The zoo expedition is back.

#include "Platform/Mobile/Notifications/NotificationDatas/MobileNotificationDataBase.h"

class MobileNotificationDataZooReady : public MobileNotificationDataBase {
public:
    static constexpr const char* TYPE = "notification_zoo_ready";

    MobileNotificationDataZooReady(int id, std::optional<int> parentId);

    std::string Name() const override { return TYPE; }
};
