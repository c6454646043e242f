#pragma once
// An offer pass: rewards by step, each step bought through the bank.

#include "Network/Queries/ServerObjects/Offers/ServerOffer.h"
#include "Network/Queries/ServerObjects/Offers/ServerOfferPassThreshold.h"

#include "engine/json/Mapper.h"

#include <optional>
#include <string>

struct ServerOfferPass : ServerOffer {
    // Kind of window to show.
    std::string WindowType;
    // Thresholds by step number.
    std::optional<engine::json::OrderedMap<int, ServerOfferPassThreshold>> Tresholds;
};

ENGINE_JSON_RECORD(ServerOfferPass);
