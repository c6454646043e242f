#include "Network/Queries/ServerObjects/Offers/ServerOffer.h"

#include "engine/json/RecordCodec.h"

template struct engine::json::RecordCodec<ServerOffer>;
