#pragma once
// A decor reward of a map ("decor_reward", keyed by the map object id as text).

#include "Network/Queries/ServerObjects/Adverts/ServerAdReward.h"
#include "Static/Items/ItemCount.h"

#include "engine/json/Mapper.h"

#include <cstdint>
#include <optional>
#include <vector>

struct ServerUserDecorReward {
    // Time from which the next reward can be taken.
    std::optional<std::int64_t> Tm;
    // Most rewards.
    std::optional<int> Max;
    std::optional<std::vector<ItemCount>> Rwrd;
    // Rewards taken so far.
    std::optional<int> Cnt;
    std::optional<int> AdvertId;
    // The reward for watching the advert.
    std::optional<ServerAdReward> Advert;

    bool operator==(const ServerUserDecorReward&) const = default;
};

ENGINE_JSON_RECORD(ServerUserDecorReward);
