/*
 * Declares the kind for the end itself; it uses the full time left, with no threshold taken off.
 */
#pragma once
// The community's race ends.

#include "Platform/Mobile/Notifications/NotificationDatas/MobileNotificationDataBase.h"

class MobileNotificationDataRacingEnd : public MobileNotificationDataBase {
public:
    static constexpr const char* TYPE = "notification_racing_end";

    MobileNotificationDataRacingEnd(int id, std::optional<int> parentId);

    std::string Name() const override { return TYPE; }
};
