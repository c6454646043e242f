#pragma once
// The circus event: numbered tasks and a final reward.

#include "Network/Queries/ServerObjects/Offers/ServerOffer.h"
#include "Network/Queries/ServerObjects/StoryOffers/ServerStoryOfferCircusTask.h"
#include "Static/Items/ItemCount.h"

#include "engine/json/Mapper.h"

#include <optional>

struct ServerStoryOfferCircus : ServerOffer {
    // Tasks by number.
    std::optional<engine::json::OrderedMap<int, ServerStoryOfferCircusTask>> Tasks;
    std::optional<ItemCount> Reward;
};

ENGINE_JSON_RECORD(ServerStoryOfferCircus);
