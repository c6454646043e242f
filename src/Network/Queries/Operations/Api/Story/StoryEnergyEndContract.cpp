#include "Network/Queries/Operations/Api/Story/StoryEnergyEndContract.h"

#include <memory>

engine::json::Value StoryEnergyEndContractRequest::Write() const { return engine::json::ToJson(*this); }

StoryEnergyEndContract::StoryEnergyEndContract(std::int32_t areaId, std::int32_t slotId, const AdOptions* adOptions)
{
    auto request = std::make_shared<Request>();
    request->AreaId = areaId;
    request->SlotId = slotId;
    request->UpdateByAdOptions(adOptions);
    SetRequestObject(request);
}
