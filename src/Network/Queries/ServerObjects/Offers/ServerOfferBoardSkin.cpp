#include "Network/Queries/ServerObjects/Offers/ServerOfferBoardSkin.h"

#include "engine/json/RecordCodec.h"

template <>
struct engine::json::Mapping<ServerOfferBoardSkin> {
    using T = ServerOfferBoardSkin;
    static constexpr auto Fields = std::tuple_cat(Mapping<ServerOffer>::Fields,
        std::make_tuple(
            Field("data", &T::Data),
            Field("s", &T::NeedShow)));
};

template struct engine::json::RecordCodec<ServerOfferBoardSkin>;
