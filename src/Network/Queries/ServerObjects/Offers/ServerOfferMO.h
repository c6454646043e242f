#pragma once
// The month offer: one bank position with rewards handed out over time.

#include "Network/Queries/ServerObjects/Offers/ServerOffer.h"
#include "Static/Items/ItemCount.h"

#include "engine/json/Mapper.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

struct ServerOfferMO : ServerOffer {
    std::optional<int> Pos;
    // Icon names by index.
    std::optional<engine::json::OrderedMap<int, std::string>> Icons;
    std::optional<std::vector<ItemCount>> RewardItems;
    std::string Sale;
    std::string SaleKey;
    std::optional<bool> Bought;
    // Time of the next reward.
    std::optional<std::int64_t> RewardTm;
};

ENGINE_JSON_RECORD(ServerOfferMO);
