/*
 * Maps the two look keys of an offer entry; both members are optional, so an unset one differs
 * from an empty string.
 */
#include "Network/Queries/ServerObjects/Offers/ServerOfferDynamicContent.h"

#include "engine/json/RecordCodec.h"

template <>
struct engine::json::Mapping<ServerOfferDynamicContent> {
    using T = ServerOfferDynamicContent;
    static constexpr auto Fields = std::make_tuple(
        Field("win_type", &T::WindowType),
        Field("anim_name", &T::AnimName));
};

template struct engine::json::RecordCodec<ServerOfferDynamicContent>;
