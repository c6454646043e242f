#pragma once
// A reward for joining the game's community pages.

#include "Network/Queries/ServerObjects/Offers/ServerOffer.h"
#include "Static/Items/ItemCount.h"

#include "engine/json/Mapper.h"

#include <optional>
#include <string>
#include <vector>

struct ServerOfferSocialGroup : ServerOffer {
    std::optional<std::vector<ItemCount>> Reward;
    // Icon names by index.
    std::optional<engine::json::OrderedMap<int, std::string>> Icons;
    // Links to the community pages.
    std::optional<std::vector<std::string>> Links;
    std::optional<int> Step;
};

ENGINE_JSON_RECORD(ServerOfferSocialGroup);
