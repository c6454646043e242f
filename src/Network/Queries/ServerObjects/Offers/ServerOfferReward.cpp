/*
 * Maps the reward offer, which adds a single key, the list of reward items, to the base offer's
 * keys.
 */
#include "Network/Queries/ServerObjects/Offers/ServerOfferReward.h"

#include "engine/json/RecordCodec.h"

template <>
struct engine::json::Mapping<ServerOfferReward> {
    using T = ServerOfferReward;
    static constexpr auto Fields = std::tuple_cat(Mapping<ServerOffer>::Fields,
        std::make_tuple(Field("rits", &T::Rits)));
};

template struct engine::json::RecordCodec<ServerOfferReward>;
