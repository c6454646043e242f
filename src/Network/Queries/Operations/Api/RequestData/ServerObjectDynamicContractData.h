#pragma once
// A contract of the dynamic catalogue in a production slot; its id is a text.

#include "Network/Queries/Nullable.h"
#include "Network/Queries/Operations/Api/RequestData/ServerObjectRequestData.h"

#include <cstdint>
#include <string>

namespace RequestData {

struct ServerObjectDynamicContractData : ServerObjectRequestData {
    std::int32_t SlotId = 0;
    Nullable<std::string> ContractId;
};

} // namespace RequestData

ENGINE_JSON_RECORD(RequestData::ServerObjectDynamicContractData);
