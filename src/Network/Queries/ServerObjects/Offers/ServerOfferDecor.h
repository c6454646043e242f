#pragma once
// The decor tenders of the story, read from the offer's object beside its
// ServerOffer.

#include "Network/Queries/ServerObjects/Offers/ServerOfferDecorTender.h"

#include "engine/json/Mapper.h"

#include <optional>
#include <vector>

struct ServerOfferDecor {
    std::optional<std::vector<int>> Areas;
    // Tenders by id.
    std::optional<engine::json::OrderedMap<int, ServerOfferDecorTender>> Data;
};

ENGINE_JSON_RECORD(ServerOfferDecor);
