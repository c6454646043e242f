/*
 * Holds the instantiation that the extern template in GetFileResponse.h promises; without it,
 * users of that codec would not link.
 */
#include "Network/Queries/ServerObjects/StaticData/GetFileResponse.h"

template struct engine::json::RecordCodec<GetFileResponse<engine::json::Value>>;
