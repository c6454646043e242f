/*
 * Instantiates the codec for data answers, whose key list is exactly BaseApiResponse's.
 */
#include "Network/Queries/ServerObjects/Data/DataResponse.h"

#include "engine/json/RecordCodec.h"

template struct engine::json::RecordCodec<DataResponse>;
