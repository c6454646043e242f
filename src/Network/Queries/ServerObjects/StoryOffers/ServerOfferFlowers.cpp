/*
 * Joins the common offer keys with the flower event's own two, so a single object fills both the
 * base and the derived part.
 */
#include "Network/Queries/ServerObjects/StoryOffers/ServerOfferFlowers.h"

#include "engine/json/RecordCodec.h"

template <>
struct engine::json::Mapping<ServerOfferFlowers> {
    using T = ServerOfferFlowers;
    static constexpr auto Fields = std::tuple_cat(Mapping<ServerOffer>::Fields,
        std::make_tuple(
            Field("week", &T::Weeks),
            Field("stp", &T::Step)));
};

template struct engine::json::RecordCodec<ServerOfferFlowers>;
