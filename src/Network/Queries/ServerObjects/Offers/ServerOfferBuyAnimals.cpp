#include "Network/Queries/ServerObjects/Offers/ServerOfferBuyAnimals.h"

#include "engine/json/RecordCodec.h"

template <>
struct engine::json::Mapping<ServerOfferBuyAnimals> {
    using T = ServerOfferBuyAnimals;
    static constexpr auto Fields = std::tuple_cat(Mapping<ServerOffer>::Fields,
        std::make_tuple(
            Field("data", &T::Data),
            Field("items", &T::ItemFood),
            Field("entity", &T::CoteEntity)));
};

template struct engine::json::RecordCodec<ServerOfferBuyAnimals>;
