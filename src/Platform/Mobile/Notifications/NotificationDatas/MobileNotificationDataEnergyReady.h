/*
 * Declares a kind that adds only its name and constructor; its title key comes out as
 * notification_energy_ready_title_1.
 */
#pragma once
// Story energy is full again.

#include "Platform/Mobile/Notifications/NotificationDatas/MobileNotificationDataBase.h"

class MobileNotificationDataEnergyReady : public MobileNotificationDataBase {
public:
    static constexpr const char* TYPE = "notification_energy_ready";

    MobileNotificationDataEnergyReady(int id, std::optional<int> parentId);

    std::string Name() const override { return TYPE; }
};
