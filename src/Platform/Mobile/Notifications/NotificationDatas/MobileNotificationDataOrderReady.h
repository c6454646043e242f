/*
 * Declares a kind that names itself through TYPE and leaves the title fallback and the on/off
 * switch to the base.
 */
#pragma once
// The car orders are back.

#include "Platform/Mobile/Notifications/NotificationDatas/MobileNotificationDataBase.h"

class MobileNotificationDataOrderReady : public MobileNotificationDataBase {
public:
    static constexpr const char* TYPE = "notification_order_ready";

    MobileNotificationDataOrderReady(int id, std::optional<int> parentId);

    std::string Name() const override { return TYPE; }
};
