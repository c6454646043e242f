/*
 * Maps the greeting offer: the base offer keys, a reward list and the friend.
 */
#include "Network/Queries/ServerObjects/Offers/ServerOfferInviteFriendsSalute.h"

#include "engine/json/RecordCodec.h"

template <>
struct engine::json::Mapping<ServerOfferInviteFriendsSalute> {
    using T = ServerOfferInviteFriendsSalute;
    // "friend" is a nested user record, not a bare uid.
    static constexpr auto Fields = std::tuple_cat(Mapping<ServerOffer>::Fields,
        std::make_tuple(
            Field("rits", &T::Reward),
            Field("friend", &T::Friend)));
};

template struct engine::json::RecordCodec<ServerOfferInviteFriendsSalute>;
