/*
 * Maps the production offer: the base offer keys, then the position, items, building and progress.
 */
#include "Network/Queries/ServerObjects/Offers/ServerOfferProd.h"

#include "engine/json/RecordCodec.h"

template <>
struct engine::json::Mapping<ServerOfferProd> {
    using T = ServerOfferProd;
    // "its" is one item stack, while "rits" and "pos_entity" are lists.
    static constexpr auto Fields = std::tuple_cat(Mapping<ServerOffer>::Fields,
        std::make_tuple(
            Field("pos", &T::Pos),
            Field("pos_entity", &T::PosEntity),
            Field("its", &T::Items),
            Field("rits", &T::RewardItems),
            Field("eid", &T::EntityId),
            Field("prg", &T::Progress)));
};

template struct engine::json::RecordCodec<ServerOfferProd>;
