/*
 * Ties the tortoise event's JSON keys to its members and instantiates its codec.
 */
#include "Network/Queries/ServerObjects/StoryOffers/ServerStoryOfferTortoise.h"

#include "engine/json/RecordCodec.h"

template <>
struct engine::json::Mapping<ServerStoryOfferTortoise> {
    using T = ServerStoryOfferTortoise;
    // Starts from the base offer's fields, so one flat record fills both the inherited members and
    // these two.
    static constexpr auto Fields = std::tuple_cat(Mapping<ServerOffer>::Fields,
        std::make_tuple(
            Field("task", &T::Tasks),
            Field("reward", &T::Reward)));
};

template struct engine::json::RecordCodec<ServerStoryOfferTortoise>;
