/*
 * Maps one farmer pass stage, a plain record without the base offer keys.
 */
#include "Network/Queries/ServerObjects/Offers/ServerOfferFarmPassStage.h"

#include "engine/json/RecordCodec.h"

template <>
struct engine::json::Mapping<ServerOfferFarmPassStage> {
    using T = ServerOfferFarmPassStage;
    // "t" is the token price and "type" the stage kind; "end" is a number, not a bool.
    static constexpr auto Fields = std::make_tuple(
        Field("t", &T::needTokens),
        Field("type", &T::Type),
        Field("end", &T::End),
        Field("rits", &T::Items),
        Field("eid", &T::EntityId),
        Field("prm", &T::Premium));
};

template struct engine::json::RecordCodec<ServerOfferFarmPassStage>;
