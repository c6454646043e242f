/*
 * Sets the reminder to the moment the time left of the player's racing community runs out; without
 * a user, global racing or a community the pointer is null and Time stays 0.
 */
#include "Platform/Mobile/Notifications/NotificationDatas/MobileNotificationDataRacingEnd.h"

#include "Game.h"
#include "User/GlobalRacing/UserGlobalRacing.h"
#include "User/Racing/RacingCommunity.h"
#include "User/UserData.h"

MobileNotificationDataRacingEnd::MobileNotificationDataRacingEnd(int id, std::optional<int> parentId) : MobileNotificationDataBase(id, parentId)
{
    const auto community = Game::User != nullptr && Game::User->GlobalRacing != nullptr
                               ? Game::User->GlobalRacing->MyRacingCommunity()
                               : nullptr;
    if (community != nullptr) {
        SetTimeIn(community->TimeLeft());
    }
}
