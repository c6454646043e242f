#pragma once
// The offer pass: the header of an offer and its open steps by id.

#include "Network/Queries/ServerObjects/Offers/ServerOffer.h"
#include "Network/Queries/ServerObjects/Offers/ServerOfferPassThreshold.h"

#include "engine/json/Mapper.h"
#include "engine/json/OrderedMap.h"

#include <optional>
#include <string>

struct ServerOfferPass : ServerOffer {
    // Kind of window to show.
    std::string WindowType;
    // The open steps this answer brings, by step id.
    std::optional<engine::json::OrderedMap<int, ServerOfferPassThreshold>> Tresholds;
};

ENGINE_JSON_RECORD(ServerOfferPass);
