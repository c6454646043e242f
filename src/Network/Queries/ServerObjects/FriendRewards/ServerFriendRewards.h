#pragma once
// The rewards that visiting friends can collect on this player's farm ("frwrd").

#include "Static/Items/ItemCount.h"

#include "engine/json/Mapper.h"

#include <cstdint>
#include <optional>
#include <string>

struct ServerFriendRewards {
    std::optional<std::int64_t> Time;
    // Area id -> (map object id -> reward waiting on that object).
    std::optional<engine::json::OrderedMap<int, engine::json::OrderedMap<int, ItemCount>>> Reward;
    // A non-empty value in the answer to a claim: the reward stays.
    std::optional<std::string> Error;
};

ENGINE_JSON_RECORD(ServerFriendRewards);
