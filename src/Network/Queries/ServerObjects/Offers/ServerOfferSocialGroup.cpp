/*
 * Maps the social group offer: the base offer keys, then reward, icons, links and step.
 */
#include "Network/Queries/ServerObjects/Offers/ServerOfferSocialGroup.h"

#include "engine/json/RecordCodec.h"

template <>
struct engine::json::Mapping<ServerOfferSocialGroup> {
    using T = ServerOfferSocialGroup;
    static constexpr auto Fields = std::tuple_cat(Mapping<ServerOffer>::Fields,
        std::make_tuple(
            Field("rits", &T::Reward),
            Field("icons", &T::Icons),
            Field("links", &T::Links),
            Field("stp", &T::Step)));
};

// Must follow the mapping above, which the codec needs when instantiated.
template struct engine::json::RecordCodec<ServerOfferSocialGroup>;
