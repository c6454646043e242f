/*
 * Instantiates the location record's codec from the key table in its header.
 */
#include "Network/Queries/ServerObjects/Story/BaseLocationData.h"

#include "engine/json/RecordCodec.h"

template struct engine::json::RecordCodec<BaseLocationData>;
