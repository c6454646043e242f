#pragma once
// The bonus that comes with buying bank packs.

#include "Network/Queries/ServerObjects/Offers/ServerOffer.h"
#include "Static/Items/ItemCount.h"

#include "engine/json/Mapper.h"

#include <optional>
#include <string>
#include <vector>

struct ServerOfferBPB : ServerOffer {
    // Icon names by index.
    std::optional<engine::json::OrderedMap<int, std::string>> Icons;
    std::optional<std::vector<ItemCount>> RewardItems;
    std::optional<bool> Bought;
};

ENGINE_JSON_RECORD(ServerOfferBPB);
