#include "User/Friends/UserAlarms.h"

#include "Game.h"
#include "User/GameChecks.h"
#include "User/UserData.h"

bool UserAlarms::IsZooAlarm() const
{
    return zooAlarm && Game::User != nullptr && Game::User->CanGoToZoo() && _user.CanGoToZoo() && Game::Checks != nullptr
        && Game::Checks->CanGetFriendZooReward();
}

bool UserAlarms::IsEstateAlarm() const
{
    return estateAlarm && Game::User != nullptr && Game::User->CanGoToEstate() && _user.CanGoToEstate();
}
