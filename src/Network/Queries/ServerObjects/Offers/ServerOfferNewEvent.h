#pragma once
// The announcement of a new event; it carries the base keys only.

#include "Network/Queries/ServerObjects/Offers/ServerOffer.h"

#include "engine/json/Mapper.h"

struct ServerOfferNewEvent : ServerOffer {};

template <>
struct engine::json::Mapping<ServerOfferNewEvent> {
    static constexpr auto Fields = Mapping<ServerOffer>::Fields;
};
