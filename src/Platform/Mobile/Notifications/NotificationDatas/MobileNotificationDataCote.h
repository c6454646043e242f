#pragma once
// The animals of one kind of pen are done, over the pen and its academy variant.

#include "Platform/Mobile/Notifications/NotificationDatas/MobileNotificationDataBase.h"

#include <array>
#include <string>

class MobileNotificationDataCote : public MobileNotificationDataBase {
public:
    static constexpr const char* TYPE = "notification_cote_complete_";

    MobileNotificationDataCote(int id, std::optional<int> parentId, std::array<std::string, 2> cotesId);

    std::string Name() const override { return TYPE + _cotesId[0]; }

private:
    std::array<std::string, 2> _cotesId;
};
