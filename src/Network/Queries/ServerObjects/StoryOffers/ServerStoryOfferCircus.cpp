/*
 * Joins the common offer keys with the circus's tasks and final reward, so both parts are read
 * from the same JSON object.
 */
#include "Network/Queries/ServerObjects/StoryOffers/ServerStoryOfferCircus.h"

#include "engine/json/RecordCodec.h"

template <>
struct engine::json::Mapping<ServerStoryOfferCircus> {
    using T = ServerStoryOfferCircus;
    static constexpr auto Fields = std::tuple_cat(Mapping<ServerOffer>::Fields,
        std::make_tuple(
            Field("task", &T::Tasks),
            Field("reward", &T::Reward)));
};

template struct engine::json::RecordCodec<ServerStoryOfferCircus>;
