#include "Network/Queries/ServerObjects/Offers/ServerGroupsOffers.h"

#include "engine/json/RecordCodec.h"

template <>
struct engine::json::Mapping<ServerGroupsOffers> {
    using T = ServerGroupsOffers;
    static constexpr auto Fields = std::make_tuple(
        Field("offer", &T::Offers),
        Field("story_offer", &T::StoryOffers),
        Field("type", &T::OfferTypes),
        Field("game", &T::GameTypes));
};

template struct engine::json::RecordCodec<ServerGroupsOffers>;
