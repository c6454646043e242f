#pragma once
// Starts an energy contract of a story island. "new_gen" is always sent: 1
// when a new contract is asked for, else null.

#include "Network/Queries/BaseApiRequest.h"
#include "Network/Queries/Nullable.h"
#include "Network/Queries/Operations/BaseApiOperation.h"

#include <cstdint>

struct StoryEnergyStartContractRequest : BaseApiRequest {
    StoryEnergyStartContractRequest() : BaseApiRequest("story_energy_start_contract") {}
    engine::json::Value Write() const override;

    std::int32_t AreaId = 0;
    std::int32_t SlotId = 0;
    Nullable<std::int32_t> NewGen;
};

ENGINE_JSON_RECORD(StoryEnergyStartContractRequest);

class StoryEnergyStartContract : public BaseApiOperation<StoryEnergyStartContractRequest> {
public:
    using Request = StoryEnergyStartContractRequest;

    StoryEnergyStartContract(std::int32_t areaId, std::int32_t slotId, bool newGen);
};
