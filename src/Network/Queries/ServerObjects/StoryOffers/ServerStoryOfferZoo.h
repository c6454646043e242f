#pragma once
// The zoo, the second meta event: numbered tasks and a final reward.

#include "Network/Queries/ServerObjects/Offers/ServerOffer.h"
#include "Network/Queries/ServerObjects/StoryOffers/ServerStoryOfferZooTask.h"
#include "Static/Items/ItemCount.h"

#include "engine/json/Mapper.h"

#include <optional>

struct ServerStoryOfferZoo : ServerOffer {
    // Tasks by number.
    std::optional<engine::json::OrderedMap<int, ServerStoryOfferZooTask>> Tasks;
    std::optional<ItemCount> Reward;
};

ENGINE_JSON_RECORD(ServerStoryOfferZoo);
