#pragma once
// The VIP offer's privileges and bank positions, read from the offer's object
// beside its ServerOffer.

#include "engine/json/Mapper.h"

#include <optional>

struct ServerOfferVip {
    // Privilege -> value.
    std::optional<engine::json::OrderedMap<int, int>> Property;
    // Index -> bank position.
    std::optional<engine::json::OrderedMap<int, int>> Pos;
    std::optional<int> Bought;
};

template <>
struct engine::json::Mapping<ServerOfferVip> {
    using T = ServerOfferVip;
    static constexpr auto Fields = std::make_tuple(
        Field("b", &T::Property),
        Field("pos", &T::Pos),
        Field("s", &T::Bought));
};
ENGINE_JSON_RECORD(ServerOfferVip);
