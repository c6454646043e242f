/*
 * Maps the tutorial reward's keys after those of ServerOffer and compiles the codec.
 */
#include "Network/Queries/ServerObjects/Offers/ServerOfferTutorReward.h"

#include "engine/json/RecordCodec.h"

template <>
struct engine::json::Mapping<ServerOfferTutorReward> {
    using T = ServerOfferTutorReward;
    // "rits" is the plain reward and "advert_rits" the one for watching the advert.
    static constexpr auto Fields = std::tuple_cat(Mapping<ServerOffer>::Fields,
        std::make_tuple(
            Field("rits", &T::Reward),
            Field("advert_rits", &T::AdvertReward),
            Field("advert_id", &T::AdvertId)));
};

template struct engine::json::RecordCodec<ServerOfferTutorReward>;
