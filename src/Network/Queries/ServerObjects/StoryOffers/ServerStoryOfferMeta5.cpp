/*
 * Joins the common offer keys with this event's numbered tasks and final reward, all held in one
 * JSON object.
 */
#include "Network/Queries/ServerObjects/StoryOffers/ServerStoryOfferMeta5.h"

#include "engine/json/RecordCodec.h"

template <>
struct engine::json::Mapping<ServerStoryOfferMeta5> {
    using T = ServerStoryOfferMeta5;
    static constexpr auto Fields = std::tuple_cat(Mapping<ServerOffer>::Fields,
        std::make_tuple(
            Field("task", &T::Tasks),
            Field("reward", &T::Reward)));
};

template struct engine::json::RecordCodec<ServerStoryOfferMeta5>;
