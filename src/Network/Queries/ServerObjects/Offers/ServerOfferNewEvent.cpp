/*
 * Reuses the base offer's fields unchanged, since a Mapping specialization is not inherited by
 * derived records.
 */
#include "Network/Queries/ServerObjects/Offers/ServerOfferNewEvent.h"

#include "engine/json/RecordCodec.h"

template <>
struct engine::json::Mapping<ServerOfferNewEvent> {
    static constexpr auto Fields = Mapping<ServerOffer>::Fields;
};

template struct engine::json::RecordCodec<ServerOfferNewEvent>;
