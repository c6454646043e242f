/*
 * Maps the invitation offer: the base offer keys, then both rewards, the progress and the new
 * friends.
 */
#include "Network/Queries/ServerObjects/Offers/ServerOfferInviteFriends.h"

#include "engine/json/RecordCodec.h"

template <>
struct engine::json::Mapping<ServerOfferInviteFriends> {
    using T = ServerOfferInviteFriends;
    // "rits" rewards the inviting player and "fits" the friend; one letter tells them apart.
    static constexpr auto Fields = std::tuple_cat(Mapping<ServerOffer>::Fields,
        std::make_tuple(
            Field("rits", &T::Reward),
            Field("fits", &T::FriendReward),
            Field("need", &T::Need),
            Field("prg", &T::Progress),
            Field("new_friends", &T::NewFriendsUids)));
};

template struct engine::json::RecordCodec<ServerOfferInviteFriends>;
