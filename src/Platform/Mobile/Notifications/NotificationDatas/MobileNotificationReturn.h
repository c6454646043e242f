#pragma once
// A reminder to come back: kind 20d fires d days from now with day d's texts.

#include "Platform/Mobile/Notifications/NotificationDatas/MobileNotificationDataBase.h"

class MobileNotificationReturn : public MobileNotificationDataBase {
public:
    static constexpr const char* TYPE = "notification_return";
    static constexpr std::int64_t DAY_SECONDS = 86400;

    MobileNotificationReturn(int id, std::optional<int> parentId);

    std::string Name() const override { return TYPE; }
    std::string Key() const override { return VariantKey(Variant()); }
    std::string Text() const override { return VariantText(Variant()); }

private:
    int Variant() const { return Id % 10; }
};
