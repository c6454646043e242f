#include "Network/Queries/Operations/Api/RequestData/ServerObjectRequestData.h"

#include "engine/json/RecordCodec.h"

template struct engine::json::RecordCodec<RequestData::ServerObjectRequestData>;
