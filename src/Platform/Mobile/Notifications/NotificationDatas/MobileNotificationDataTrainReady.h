/*
 * Declares a kind with one fixed wording, whose text is the localised string under
 * notification_train_ready_desc_1.
 */
#pragma once
// The train is ready to leave.

#include "Platform/Mobile/Notifications/NotificationDatas/MobileNotificationDataBase.h"

class MobileNotificationDataTrainReady : public MobileNotificationDataBase {
public:
    static constexpr const char* TYPE = "notification_train_ready";

    MobileNotificationDataTrainReady(int id, std::optional<int> parentId);

    std::string Name() const override { return TYPE; }
};
