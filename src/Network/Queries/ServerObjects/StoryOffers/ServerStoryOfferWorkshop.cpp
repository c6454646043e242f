/*
 * Ties the workshop event's JSON keys to its members and instantiates its codec.
 */
#include "Network/Queries/ServerObjects/StoryOffers/ServerStoryOfferWorkshop.h"

#include "engine/json/RecordCodec.h"

template <>
struct engine::json::Mapping<ServerStoryOfferWorkshop> {
    using T = ServerStoryOfferWorkshop;
    // Adds the tasks alone to the base offer's fields; this event has no "reward" key.
    static constexpr auto Fields = std::tuple_cat(Mapping<ServerOffer>::Fields,
        std::make_tuple(Field("task", &T::Tasks)));
};

template struct engine::json::RecordCodec<ServerStoryOfferWorkshop>;
