#pragma once
// The tortoise event: numbered tasks and a final reward.

#include "Network/Queries/ServerObjects/Offers/ServerOffer.h"
#include "Network/Queries/ServerObjects/StoryOffers/ServerStoryOfferTortoiseTask.h"
#include "Static/Items/ItemCount.h"

#include "engine/json/Mapper.h"

#include <optional>

struct ServerStoryOfferTortoise : ServerOffer {
    // Tasks by number.
    std::optional<engine::json::OrderedMap<int, ServerStoryOfferTortoiseTask>> Tasks;
    std::optional<ItemCount> Reward;
};

ENGINE_JSON_RECORD(ServerStoryOfferTortoise);
