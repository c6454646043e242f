#pragma once
// The fish slots of the home farm are done.

#include "Platform/Mobile/Notifications/NotificationDatas/MobileNotificationDataBase.h"

class MobileNotificationDataFishSlots : public MobileNotificationDataBase {
public:
    static constexpr const char* TYPE = "notification_fish_slots_complete";

    MobileNotificationDataFishSlots(int id, std::optional<int> parentId);

    std::string Name() const override { return TYPE; }
};
