/*
 * Builds the request that ends an energy contract from an area, a slot and optional advert
 * options, and maps the two ids to JSON.
 */
#include "Network/Queries/Operations/Api/Story/StoryEnergyEndContract.h"

#include "engine/json/RecordCodec.h"

#include <memory>

engine::json::Value StoryEnergyEndContractRequest::Write() const { return engine::json::ToJson(*this); }

StoryEnergyEndContract::StoryEnergyEndContract(std::int32_t areaId, std::int32_t slotId, const AdOptions* adOptions)
{
    auto request = std::make_shared<Request>();
    request->AreaId = areaId;
    request->SlotId = slotId;
    // The pointer is passed on as it came, so the case without an advert is left to
    // UpdateByAdOptions.
    request->UpdateByAdOptions(adOptions);
    SetRequestObject(request);
}

template <>
struct engine::json::Mapping<StoryEnergyEndContractRequest> {
    using R = StoryEnergyEndContractRequest;
    static constexpr auto Fields = RequestFields<BaseApiRequest>([] {
        // The slot's key is "sid" here, not the "slot_id" of the production building requests.
        return std::make_tuple(Field("id", &R::AreaId), Field("sid", &R::SlotId));
    });
};

template struct engine::json::RecordCodec<StoryEnergyEndContractRequest>;
