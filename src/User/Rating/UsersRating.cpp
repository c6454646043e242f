#include "User/Rating/UsersRating.h"

#include "GameLogger.h"

#include <string>

void UsersRating::getReward(int page)
{
    GameLogger::info("[UsersRating] No rating window for page " + std::to_string(page));
}
