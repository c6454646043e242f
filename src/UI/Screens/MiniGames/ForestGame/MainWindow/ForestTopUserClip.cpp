/*
 * Builds the cup path and score text from User; without one, place and score both read as 0.
 */
#include "UI/Screens/MiniGames/ForestGame/MainWindow/ForestTopUserClip.h"

#include "User/MiniGames/UserMiniGameData.h"

std::string ForestTopUserClip::GetCup() const
{
    return "img/airship/cup_" + std::to_string(User != nullptr ? User->Place : 0);
}

std::string ForestTopUserClip::GetScoreString() const { return std::to_string(User != nullptr ? User->Score : 0); }
