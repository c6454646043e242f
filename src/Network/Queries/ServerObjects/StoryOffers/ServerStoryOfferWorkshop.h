#pragma once
// The workshop, the first meta event: numbered tasks.

#include "Network/Queries/ServerObjects/Offers/ServerOffer.h"
#include "Network/Queries/ServerObjects/StoryOffers/ServerStoryOfferWorkshopTask.h"

#include "engine/json/Mapper.h"

#include <optional>

struct ServerStoryOfferWorkshop : ServerOffer {
    // Tasks by number.
    std::optional<engine::json::OrderedMap<int, ServerStoryOfferWorkshopTask>> Tasks;
};

ENGINE_JSON_RECORD(ServerStoryOfferWorkshop);
