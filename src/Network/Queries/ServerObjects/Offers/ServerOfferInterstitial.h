#pragma once
// A bank position offered between screens.

#include "Network/Queries/ServerObjects/Offers/ServerOffer.h"
#include "Static/Items/ItemCount.h"

#include "engine/json/Mapper.h"

#include <optional>
#include <vector>

struct ServerOfferInterstitial : ServerOffer {
    std::optional<int> Pos;
    std::optional<std::vector<ItemCount>> Rits;
};

template <>
struct engine::json::Mapping<ServerOfferInterstitial> {
    using T = ServerOfferInterstitial;
    static constexpr auto Fields = std::tuple_cat(Mapping<ServerOffer>::Fields,
        std::make_tuple(
            Field("pos", &T::Pos),
            Field("rits", &T::Rits)));
};
