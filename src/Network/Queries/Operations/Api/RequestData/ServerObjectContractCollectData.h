#pragma once
// The finished contract of a production slot that is collected.

#include "Network/Queries/Operations/Api/RequestData/ServerObjectRequestData.h"

#include <cstdint>

namespace RequestData {

struct ServerObjectContractCollectData : ServerObjectRequestData {
    std::int32_t SlotId = 0;
};

} // namespace RequestData

ENGINE_JSON_RECORD(RequestData::ServerObjectContractCollectData);
