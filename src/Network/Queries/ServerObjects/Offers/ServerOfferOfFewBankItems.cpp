/*
 * Instantiates the codec; the mapping is in the header, where derived offers extend it.
 */
#include "Network/Queries/ServerObjects/Offers/ServerOfferOfFewBankItems.h"

#include "engine/json/RecordCodec.h"

template struct engine::json::RecordCodec<ServerOfferOfFewBankItems>;
