#pragma once
// The announcement of a new event; it carries the base keys only.

#include "Network/Queries/ServerObjects/Offers/ServerOffer.h"

#include "engine/json/Mapper.h"

struct ServerOfferNewEvent : ServerOffer {};

ENGINE_JSON_RECORD(ServerOfferNewEvent);
