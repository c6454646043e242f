#pragma once
// A contract of a production slot: the object, the slot and the contract id.

#include "Network/Queries/Operations/Api/RequestData/ServerObjectRequestData.h"

#include <cstdint>

namespace RequestData {

struct ServerObjectContractData : ServerObjectRequestData {
    std::int32_t SlotId = 0;
    std::int32_t ContractId = 0;
};

} // namespace RequestData

ENGINE_JSON_RECORD(RequestData::ServerObjectContractData);
