/*
 * Declares a kind whose constructor does all the work; afterwards the inherited getters answer
 * from the stored time and the TYPE prefix.
 */
#pragma once
// The fields of every map are done.

#include "Platform/Mobile/Notifications/NotificationDatas/MobileNotificationDataBase.h"

class MobileNotificationDataFields : public MobileNotificationDataBase {
public:
    static constexpr const char* TYPE = "notification_fields_complete";

    MobileNotificationDataFields(int id, std::optional<int> parentId);

    std::string Name() const override { return TYPE; }
};
