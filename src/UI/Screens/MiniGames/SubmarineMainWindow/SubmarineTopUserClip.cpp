/*
 * Builds the row's cup picture path and distance text from its user, with 0 for place and score
 * while none is set.
 */
#include "UI/Screens/MiniGames/SubmarineMainWindow/SubmarineTopUserClip.h"

#include "User/MiniGames/UserMiniGameData.h"
#include "Utils/Utils.h"

std::string SubmarineTopUserClip::GetCup() const
{
    return "img/airship/cup_" + std::to_string(User != nullptr ? User->Place : 0);
}

std::string SubmarineTopUserClip::GetScoreString() const
{
    return Utils::Localize("distance", {std::to_string(User != nullptr ? User->Score : 0)});
}
