/*
 * Declares a kind with a single wording: Key and Text are inherited, so both use variant 1 under
 * the TYPE prefix.
 */
#pragma once
// The delivery is back.

#include "Platform/Mobile/Notifications/NotificationDatas/MobileNotificationDataBase.h"

class MobileNotificationDataDeliveryReady : public MobileNotificationDataBase {
public:
    static constexpr const char* TYPE = "notification_delivery_ready";

    MobileNotificationDataDeliveryReady(int id, std::optional<int> parentId);

    std::string Name() const override { return TYPE; }
};
