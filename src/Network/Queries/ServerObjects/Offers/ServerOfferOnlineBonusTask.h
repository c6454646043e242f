#pragma once
// One reward of the online bonus: the time online it needs.

#include "Network/Queries/ServerObjects/Adverts/ServerAdReward.h"
#include "Static/Items/ItemCount.h"

#include "engine/json/Mapper.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

struct ServerOfferOnlineBonusTask {
    std::optional<std::string> Status;
    // Online time needed.
    std::optional<std::int64_t> NeedTime;
    // Advert point id.
    std::optional<int> AdvertId;
    std::optional<std::vector<ItemCount>> Reward;
    std::optional<ServerAdReward> AdvertReward;
};

ENGINE_JSON_RECORD(ServerOfferOnlineBonusTask);
