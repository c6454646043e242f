/*
 * Declares a kind that feeds one stored variant to both Key and Text, so title and text match.
 */
#pragma once
// The next race starts; one of three texts at random.

#include "Platform/Mobile/Notifications/NotificationDatas/MobileNotificationDataBase.h"

class MobileNotificationDataRacingReady : public MobileNotificationDataBase {
public:
    static constexpr const char* TYPE = "notification_racing_ready";
    // Raising this needs title and desc strings for each new number, since the draw covers them
    // all.
    static constexpr int VARIANTS = 3;

    MobileNotificationDataRacingReady(int id, std::optional<int> parentId);

    std::string Name() const override { return TYPE; }
    std::string Key() const override { return VariantKey(_notifRnd); }
    std::string Text() const override { return VariantText(_notifRnd); }

private:
    int _notifRnd;
};
