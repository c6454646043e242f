/*
 * Declares a kind that gives notice ahead of the end, with the lead held in seconds as a constant
 * that the constructor subtracts from the time left.
 */
#pragma once
// A day before the community's race ends.

#include "Platform/Mobile/Notifications/NotificationDatas/MobileNotificationDataBase.h"

class MobileNotificationDataRacingEndDayLeft : public MobileNotificationDataBase {
public:
    static constexpr const char* TYPE = "notification_racing_end_day_left";
    static constexpr std::int64_t THRESHOLD_24_HOURS = 86400;

    MobileNotificationDataRacingEndDayLeft(int id, std::optional<int> parentId);

    std::string Name() const override { return TYPE; }
};
