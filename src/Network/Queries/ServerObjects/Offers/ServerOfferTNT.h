#pragma once
// The timed bomb offer's own keys: which of its positions the HUD sells and
// when its run started. The positions under "data" are read by each position.

#include "Network/Queries/ServerObjects/Offers/ServerOffer.h"

#include "engine/json/Mapper.h"

#include <cstdint>
#include <optional>

struct ServerOfferTNT : ServerOffer {
    std::optional<int> General;
    // Start of the offer's run, server seconds.
    std::optional<std::int64_t> TimeStart;
};

ENGINE_JSON_RECORD(ServerOfferTNT);
