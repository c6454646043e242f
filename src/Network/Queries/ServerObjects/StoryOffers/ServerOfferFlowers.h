#pragma once
// The flower event: numbered weeks of numbered days.

#include "Network/Queries/ServerObjects/Offers/ServerOffer.h"
#include "Network/Queries/ServerObjects/StoryOffers/ServerOfferFlowersWeek.h"

#include "engine/json/Mapper.h"

#include <optional>

struct ServerOfferFlowers : ServerOffer {
    // Weeks by number.
    std::optional<engine::json::OrderedMap<int, ServerOfferFlowersWeek>> Weeks;
    std::optional<int> Step;
};

ENGINE_JSON_RECORD(ServerOfferFlowers);
