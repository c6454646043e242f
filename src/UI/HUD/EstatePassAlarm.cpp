/*
 * Polls the player's pass and switches the badge to match: on while RewardThreshold returns
 * something, off otherwise or without a pass.
 */
#include "UI/HUD/EstatePassAlarm.h"

#include "Game.h"
#include "User/Estate2/UserEstate2Battlepass.h"
#include "User/Estate2/UserEstate2Data.h"
#include "User/UserData.h"
#include "Utils/Utils.h"

UserEstate2Battlepass* EstatePassAlarm::Battlepass()
{
    if (Game::User == nullptr || Game::User->UserEstate2Data == nullptr) {
        return nullptr;
    }
    return Game::User->UserEstate2Data->UserEstate2Battlepass.get();
}

void EstatePassAlarm::CheckTreasure()
{
    const UserEstate2Battlepass* pass = Battlepass();
    if (Alarm) {
        Alarm->SetActive(pass != nullptr && pass->RewardThreshold() != nullptr);
    }
}

void EstatePassAlarm::OnEnable()
{
    // Dropping the old timer first keeps repeated enabling from leaving two checks running. The
    // first result comes from the timer, not from this call.
    _timer.Dispose();
    _timer = Utils::ForEachSecond([this] { CheckTreasure(); });
}

void EstatePassAlarm::OnDisable() { _timer.Dispose(); }
