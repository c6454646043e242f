#include "Network/Queries/Operations/Api/Story/StoryEnergyStartContract.h"

#include <memory>

engine::json::Value StoryEnergyStartContractRequest::Write() const { return engine::json::ToJson(*this); }

StoryEnergyStartContract::StoryEnergyStartContract(std::int32_t areaId, std::int32_t slotId, bool newGen)
{
    auto request = std::make_shared<Request>();
    request->AreaId = areaId;
    request->SlotId = slotId;
    if (newGen) {
        request->NewGen.emplace(1);
    }
    SetRequestObject(request);
}
