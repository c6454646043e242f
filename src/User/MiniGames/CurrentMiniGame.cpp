#include "User/MiniGames/CurrentMiniGame.h"

#include "Core/GameTime.h"

#include <algorithm>

std::int64_t CurrentMiniGame::TimeLeft() const { return std::max<std::int64_t>(0, EndTime - GameTime::Now()); }

std::int64_t CurrentMiniGame::PlayTimeLeft() const
{
    return std::max<std::int64_t>(0, PlayEndTime - GameTime::Now());
}
