/*
 * Schedules a reminder for when one day of the community's race remains.
 */
#include "Platform/Mobile/Notifications/NotificationDatas/MobileNotificationDataRacingEndDayLeft.h"

#include "Game.h"
#include "User/GlobalRacing/UserGlobalRacing.h"
#include "User/Racing/RacingCommunity.h"
#include "User/UserData.h"

MobileNotificationDataRacingEndDayLeft::MobileNotificationDataRacingEndDayLeft(int id, std::optional<int> parentId) : MobileNotificationDataBase(id, parentId)
{
    const auto community = Game::User != nullptr && Game::User->GlobalRacing != nullptr
                               ? Game::User->GlobalRacing->MyRacingCommunity()
                               : nullptr;
    // Having no community counts as 0 left, which fails the check below.
    const std::int64_t left = community != nullptr ? community->TimeLeft() : 0;
    if (left > THRESHOLD_24_HOURS) {
        // With 100000 seconds left the time is now + 13600; at 86400 or less nothing is set.
        SetTime(Now() + left - THRESHOLD_24_HOURS);
    }
}
