#pragma once
// An offer of a skin for the order board.

#include "Network/Queries/ServerObjects/Offers/ServerOffer.h"
#include "Network/Queries/ServerObjects/Offers/ServerOfferBoardSkinData.h"

#include "engine/json/Mapper.h"

#include <optional>

struct ServerOfferBoardSkin : ServerOffer {
    std::optional<ServerOfferBoardSkinData> Data;
    std::optional<bool> NeedShow;
};

template <>
struct engine::json::Mapping<ServerOfferBoardSkin> {
    using T = ServerOfferBoardSkin;
    static constexpr auto Fields = std::tuple_cat(Mapping<ServerOffer>::Fields,
        std::make_tuple(
            Field("data", &T::Data),
            Field("s", &T::NeedShow)));
};
