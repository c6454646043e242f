/*
 * Draws a text variant, then schedules the reminder for the start of the nearest race in the
 * schedules; with no schedule, or one whose start is not ahead, Time stays 0.
 */
#include "Platform/Mobile/Notifications/NotificationDatas/MobileNotificationDataRacingReady.h"

#include "Game.h"
#include "User/Racing/EventSchedule.h"
#include "User/Racing/EventSchedules.h"
#include "User/UserData.h"

#include "engine/core/Random.h"

MobileNotificationDataRacingReady::MobileNotificationDataRacingReady(int id, std::optional<int> parentId)
    : MobileNotificationDataBase(id, parentId), _notifRnd(1 + engine::Random::Index(VARIANTS))
{
    if (Game::User == nullptr || Game::User->RacingSchedules == nullptr) {
        return;
    }
    if (const auto schedule = Game::User->RacingSchedules->GetNearestSchedule()) {
        SetTimeIn(schedule->TimeLeftToStart());
    }
}
