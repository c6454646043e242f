/*
 * Declares a kind that puts one stored variant into both the title key and the text, so the two
 * belong together however often they are read.
 */
#pragma once
// The buildings under construction are built; one of two texts at random.

#include "Platform/Mobile/Notifications/NotificationDatas/MobileNotificationDataBase.h"

class MobileNotificationDataBuildingReady : public MobileNotificationDataBase {
public:
    static constexpr const char* TYPE = "notification_building_ready";
    static constexpr int VARIANTS = 2;

    MobileNotificationDataBuildingReady(int id, std::optional<int> parentId);

    std::string Name() const override { return TYPE; }
    std::string Key() const override { return VariantKey(_notifRnd); }
    std::string Text() const override { return VariantText(_notifRnd); }

private:
    // Set once in the constructor; 2 gives the suffixes _title_2 and _desc_2.
    int _notifRnd;
};
