#pragma once
// The reward of a tutorial, larger for watching an advert.

#include "Network/Queries/ServerObjects/Offers/ServerOffer.h"
#include "Static/Items/ItemCount.h"

#include "engine/json/Mapper.h"

#include <optional>
#include <vector>

struct ServerOfferTutorReward : ServerOffer {
    std::optional<std::vector<ItemCount>> Reward;
    std::optional<std::vector<ItemCount>> AdvertReward;
    // Advert point id.
    int AdvertId = 0;
};

ENGINE_JSON_RECORD(ServerOfferTutorReward);
