#pragma once
// A trade advert of the teletype offered at a sale.

#include "Network/Queries/ServerObjects/Offers/ServerOffer.h"
#include "Static/Items/ItemCount.h"

#include "engine/json/Mapper.h"

#include <optional>

struct ServerOfferTeletype : ServerOffer {
    // The item received.
    std::optional<ItemCount> Rits;
    // The old price.
    std::optional<ItemCount> Oits;
    // The price.
    std::optional<ItemCount> Its;
    // Sale in percent.
    std::optional<int> Sale;
    // Animal picture number.
    std::optional<int> Animal;
    // Absent: the offer model picks one.
    std::optional<int> Position;
};

template <>
struct engine::json::Mapping<ServerOfferTeletype> {
    using T = ServerOfferTeletype;
    static constexpr auto Fields = std::tuple_cat(Mapping<ServerOffer>::Fields,
        std::make_tuple(
            Field("rits", &T::Rits),
            Field("oits", &T::Oits),
            Field("its", &T::Its),
            Field("sale", &T::Sale),
            Field("img", &T::Animal),
            Field("pos", &T::Position)));
};
