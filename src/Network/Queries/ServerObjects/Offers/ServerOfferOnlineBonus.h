#pragma once
// The online bonus: rewards for time spent in the game.

#include "Network/Queries/ServerObjects/Offers/ServerOffer.h"
#include "Network/Queries/ServerObjects/Offers/ServerOfferOnlineBonusTask.h"

#include "engine/json/Mapper.h"

#include <cstdint>
#include <optional>

struct ServerOfferOnlineBonus : ServerOffer {
    // Tasks by number.
    std::optional<engine::json::OrderedMap<int, ServerOfferOnlineBonusTask>> Tasks;
    std::optional<std::int64_t> StartTime;
};

ENGINE_JSON_RECORD(ServerOfferOnlineBonus);
