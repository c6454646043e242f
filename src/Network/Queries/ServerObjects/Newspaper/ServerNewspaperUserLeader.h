/*
 * Pairs a leading player with a score and a text.
 */
#pragma once
// A leading player of the newspaper.

#include "Network/Queries/ServerObjects/User/ServerUserInfo.h"

#include "engine/json/Mapper.h"

#include <optional>
#include <string>

struct ServerNewspaperUserLeader {
    // Can be empty, so check it before reading the player.
    std::optional<ServerUserInfo> User;
    std::optional<int> Score;
    std::string Text;
};

ENGINE_JSON_RECORD(ServerNewspaperUserLeader);
