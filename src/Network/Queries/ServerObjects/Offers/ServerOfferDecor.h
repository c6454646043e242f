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

template <>
struct engine::json::Mapping<ServerOfferDecor> {
    using T = ServerOfferDecor;
    static constexpr auto Fields = std::make_tuple(
        Field("areas", &T::Areas),
        Field("data", &T::Data));
};
