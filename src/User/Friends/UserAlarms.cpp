/*
 * Takes over the alarm flags a player's info carries and decides whether a zoo or estate alarm
 * counts for the current player.
 */
#include "User/Friends/UserAlarms.h"

#include "Game.h"
#include "Network/Queries/ServerObjects/User/ServerUserInfo.h"
#include "User/GameChecks.h"
#include "User/UserData.h"

void UserAlarms::Update(const ServerUserInfo* info)
{
    if (info == nullptr) {
        return;
    }
    farmAlarm = info->FarmAlarm.value_or(farmAlarm);
    zooAlarm = info->ZooAlarm.value_or(zooAlarm);
    estateAlarm = info->EstateAlarm.value_or(estateAlarm);
}

bool UserAlarms::IsZooAlarm() const
{
    // The null tests stand before the calls they guard, and the reward check comes after both
    // players' access.
    return zooAlarm && Game::User != nullptr && Game::User->CanGoToZoo() && User.CanGoToZoo() && Game::Checks != nullptr
        && Game::Checks->CanGetFriendZooReward();
}

bool UserAlarms::IsEstateAlarm() const
{
    return estateAlarm && Game::User != nullptr && Game::User->CanGoToEstate() && User.CanGoToEstate();
}
