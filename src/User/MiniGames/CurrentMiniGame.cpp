#include "User/MiniGames/CurrentMiniGame.h"

#include "Core/GameTime.h"
#include "Game.h"
#include "Network/Queries/ServerObjects/MiniGames/ServerMiniGameData.h"
#include "Network/Queries/ServerObjects/User/ServerUser.h"
#include "User/UserData.h"

#include <algorithm>

void CurrentMiniGame::Update(const ServerMiniGameData* data)
{
    if (data == nullptr) {
        return;
    }
    PlayEndTime = data->Etm.value_or(PlayEndTime);
    EndTime = data->Ctm.value_or(EndTime);
    if (!data->GameType.empty()) {
        GameType = data->GameType;
    }
    const auto players = data->DefaultPlayers();
    if (!players || Game::User == nullptr) {
        return;
    }
    const std::string uid = Game::User->Uid();
    HasCurrentUser = false;
    for (const auto& [id, player] : *players) {
        if (player.User && player.User->Info && player.User->Info->Uid == uid) {
            HasCurrentUser = true;
            PrizeTaken = player.End.value_or(0) > 0;
        }
    }
}

std::int64_t CurrentMiniGame::TimeLeft() const { return std::max<std::int64_t>(0, EndTime - GameTime::Now()); }

std::int64_t CurrentMiniGame::PlayTimeLeft() const
{
    return std::max<std::int64_t>(0, PlayEndTime - GameTime::Now());
}
