/*
 * Ties the sixth meta event's JSON keys to its members and instantiates its codec.
 */
#include "Network/Queries/ServerObjects/StoryOffers/ServerStoryOfferMeta6.h"

#include "engine/json/RecordCodec.h"

template <>
struct engine::json::Mapping<ServerStoryOfferMeta6> {
    using T = ServerStoryOfferMeta6;
    // The base offer's fields must be joined in, or its inherited members would go unmapped.
    static constexpr auto Fields = std::tuple_cat(Mapping<ServerOffer>::Fields,
        std::make_tuple(
            Field("task", &T::Tasks),
            Field("reward", &T::Reward)));
};

template struct engine::json::RecordCodec<ServerStoryOfferMeta6>;
