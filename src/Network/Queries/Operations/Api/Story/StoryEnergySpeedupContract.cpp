/*
 * Builds the advert speed-up request from two ids, an advert point id and the advert's parameters.
 * Unlike StoryEnergyEndContract, it sets the advert members directly and does not call
 * UpdateByAdOptions.
 */
#include "Network/Queries/Operations/Api/Story/StoryEnergySpeedupContract.h"

#include "engine/json/RecordCodec.h"

#include <memory>
#include <utility>

engine::json::Value StoryEnergySpeedupContractRequest::Write() const { return engine::json::ToJson(*this); }

StoryEnergySpeedupContract::StoryEnergySpeedupContract(std::int32_t areaId, std::int32_t slotId, std::int32_t adPointId,
    std::optional<BaseApiRequest::AdvertParamsMap> advertParams)
{
    auto request = std::make_shared<Request>();
    request->AreaId = areaId;
    request->SlotId = slotId;
    request->AdvertPointId = adPointId;
    // Taken by value and moved, so the map is not copied again; an empty optional stays empty.
    request->AdvertParams = std::move(advertParams);
    SetRequestObject(request);
}

template <>
struct engine::json::Mapping<StoryEnergySpeedupContractRequest> {
    using R = StoryEnergySpeedupContractRequest;
    static constexpr auto Fields = RequestFields<BaseApiRequest>([] {
        // "adp_id" is left out while the point id is 0, its default.
        return std::make_tuple(Field("id", &R::AreaId), Field("sid", &R::SlotId),
            Field("adp_id", &R::AdvertPointId).OmitDefault());
    });
};

template struct engine::json::RecordCodec<StoryEnergySpeedupContractRequest>;
