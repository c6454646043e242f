/*
 * Ties the zoo event's JSON keys to its members and instantiates its codec.
 */
#include "Network/Queries/ServerObjects/StoryOffers/ServerStoryOfferZoo.h"

#include "engine/json/RecordCodec.h"

template <>
struct engine::json::Mapping<ServerStoryOfferZoo> {
    using T = ServerStoryOfferZoo;
    // Keeps the base offer's fields in front, so the inherited members are mapped along with the
    // zoo's own.
    static constexpr auto Fields = std::tuple_cat(Mapping<ServerOffer>::Fields,
        std::make_tuple(
            Field("task", &T::Tasks),
            Field("reward", &T::Reward)));
};

template struct engine::json::RecordCodec<ServerStoryOfferZoo>;
