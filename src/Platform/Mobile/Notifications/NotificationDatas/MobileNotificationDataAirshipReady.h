/*
 * Declares a kind whose constructor settles Time, while TYPE, returned by Name, leads the
 * localisation keys that the base builds for title and text.
 */
#pragma once
// Half a day before the airship offer ends.

#include "Platform/Mobile/Notifications/NotificationDatas/MobileNotificationDataBase.h"

class MobileNotificationDataAirshipReady : public MobileNotificationDataBase {
public:
    static constexpr const char* TYPE = "notification_airship_ready";
    static constexpr std::int64_t THRESHOLD_12_HOURS = 43200;

    MobileNotificationDataAirshipReady(int id, std::optional<int> parentId);

    std::string Name() const override { return TYPE; }
};
