#pragma once
// Speeds an energy contract up for a watched advert: its own advert point id
// and the advert's parameters, never an advert type or start time.

#include "Network/Queries/BaseApiRequest.h"
#include "Network/Queries/Operations/BaseApiOperation.h"

#include <cstdint>
#include <optional>

struct StoryEnergySpeedupContractRequest : BaseApiRequest {
    StoryEnergySpeedupContractRequest() : BaseApiRequest("story_energy_speedup_contract") {}
    engine::json::Value Write() const override;

    std::int32_t AreaId = 0;
    std::int32_t SlotId = 0;
    std::int32_t AdvertPointId = 0;
};

ENGINE_JSON_RECORD(StoryEnergySpeedupContractRequest);

class StoryEnergySpeedupContract : public BaseApiOperation<StoryEnergySpeedupContractRequest> {
public:
    using Request = StoryEnergySpeedupContractRequest;

    StoryEnergySpeedupContract(std::int32_t areaId, std::int32_t slotId, std::int32_t adPointId,
        std::optional<BaseApiRequest::AdvertParamsMap> advertParams);
};
