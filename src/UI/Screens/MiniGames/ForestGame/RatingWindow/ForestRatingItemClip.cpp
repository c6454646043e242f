/*
 * Prints the score as plain digits, or 0 without a user.
 */
#include "UI/Screens/MiniGames/ForestGame/RatingWindow/ForestRatingItemClip.h"

#include "User/MiniGames/UserMiniGameData.h"

std::string ForestRatingItemClip::GetScoreString() const { return std::to_string(User != nullptr ? User->Score : 0); }
