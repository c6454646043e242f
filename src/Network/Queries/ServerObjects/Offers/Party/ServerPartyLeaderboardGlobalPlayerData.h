#pragma once
// One place of a party's global board: the player and the score.

#include "Network/Queries/ServerObjects/User/ServerUserInfo.h"

#include "engine/json/Mapper.h"

#include <cstdint>
#include <optional>

struct ServerPartyLeaderboardGlobalPlayerData {
    struct UserData {
        std::optional<ServerUserInfo> Info;
    };

    std::optional<UserData> User;
    std::optional<std::int32_t> Score;
};

ENGINE_JSON_RECORD(ServerPartyLeaderboardGlobalPlayerData::UserData);
ENGINE_JSON_RECORD(ServerPartyLeaderboardGlobalPlayerData);
