/*
 * Builds the request that starts an energy contract from an area, a slot and a flag, and maps its
 * members to "id", "sid" and "new_gen".
 */
#include "Network/Queries/Operations/Api/Story/StoryEnergyStartContract.h"

#include "engine/json/RecordCodec.h"

#include <memory>

engine::json::Value StoryEnergyStartContractRequest::Write() const { return engine::json::ToJson(*this); }

StoryEnergyStartContract::StoryEnergyStartContract(std::int32_t areaId, std::int32_t slotId, bool newGen)
{
    auto request = std::make_shared<Request>();
    request->AreaId = areaId;
    request->SlotId = slotId;
    // The flag becomes 1 or null, never 0: for false NewGen is left as constructed, without a
    // value.
    if (newGen) {
        request->NewGen.emplace(1);
    }
    SetRequestObject(request);
}

template <>
struct engine::json::Mapping<StoryEnergyStartContractRequest> {
    using R = StoryEnergyStartContractRequest;
    static constexpr auto Fields = RequestFields<BaseApiRequest>([] {
        return std::make_tuple(Field("id", &R::AreaId), Field("sid", &R::SlotId), Field("new_gen", &R::NewGen));
    });
};

template struct engine::json::RecordCodec<StoryEnergyStartContractRequest>;
