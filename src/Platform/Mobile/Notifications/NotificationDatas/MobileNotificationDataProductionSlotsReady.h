#pragma once
// The production buildings of the farm are done, fish slots aside.

#include "Platform/Mobile/Notifications/NotificationDatas/MobileNotificationDataBase.h"

class MobileNotificationDataProductionSlotsReady : public MobileNotificationDataBase {
public:
    static constexpr const char* TYPE = "notification_production_slots_ready";

    MobileNotificationDataProductionSlotsReady(int id, std::optional<int> parentId);

    std::string Name() const override { return TYPE; }
};
