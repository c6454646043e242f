/*
 * Compiles the VIP record's codec from the key table in its header.
 */
#include "Network/Queries/ServerObjects/Offers/ServerOfferVip.h"

#include "engine/json/RecordCodec.h"

template struct engine::json::RecordCodec<ServerOfferVip>;
