#pragma once
// The energy contracts of the story maps are done.

#include "Platform/Mobile/Notifications/NotificationDatas/MobileNotificationDataBase.h"

class MobileNotificationDataPlaneGeneratorReady : public MobileNotificationDataBase {
public:
    static constexpr const char* TYPE = "notification_plane_generator_ready";

    MobileNotificationDataPlaneGeneratorReady(int id, std::optional<int> parentId);

    std::string Name() const override { return TYPE; }
};
