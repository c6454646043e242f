/*
 * Pairs the request record, which declares just the two ids, with the operation that fills it.
 * Advert data has no member here and is applied through the base request.
 */
#pragma once
// Ends an energy contract; for a watched advert when advert options are given.

#include "Network/Queries/BaseApiRequest.h"
#include "Network/Queries/Operations/BaseApiOperation.h"

#include <cstdint>

struct StoryEnergyEndContractRequest : BaseApiRequest {
    StoryEnergyEndContractRequest() : BaseApiRequest("story_energy_end_contract") {}
    engine::json::Value Write() const override;

    std::int32_t AreaId = 0;
    std::int32_t SlotId = 0;
};

ENGINE_JSON_RECORD(StoryEnergyEndContractRequest);

class StoryEnergyEndContract : public BaseApiOperation<StoryEnergyEndContractRequest> {
public:
    using Request = StoryEnergyEndContractRequest;

    // Pass a null `adOptions` to end the contract without an advert.
    StoryEnergyEndContract(std::int32_t areaId, std::int32_t slotId, const AdOptions* adOptions);
};
