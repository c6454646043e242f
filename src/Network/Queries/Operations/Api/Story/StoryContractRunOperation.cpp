/*
 * Fills a contract start request from four ids. The mapping covers those members, while Write adds
 * the time itself, as it is not a member.
 */
#include "Network/Queries/Operations/Api/Story/StoryContractRunOperation.h"

#include "engine/json/RecordCodec.h"

#include "Core/GameTime.h"

#include <memory>

engine::json::Value StoryContractRunRequest::Write() const
{
    // "tms", the last key, is the game time at which the text is written.
    engine::json::Value json = engine::json::ToJson(*this);
    // Read on each call, so writing the same request again later gives a new time.
    json["tms"] = GameTime::Now();
    return json;
}

// The contract id comes before the slot id, and both have the same type, so a swap would compile.
StoryContractRunOperation::StoryContractRunOperation(std::int32_t mapId, std::int32_t objectId, std::int32_t contractId,
    std::int32_t slotId)
{
    auto request = std::make_shared<Request>();
    request->AreaId = mapId;
    request->ObjectId = objectId;
    request->ContractId = contractId;
    request->SlotId = slotId;
    SetRequestObject(request);
}

template <>
struct engine::json::Mapping<StoryContractRunRequest> {
    using R = StoryContractRunRequest;
    static constexpr auto Fields = RequestFields<BaseApiRequest>([] {
        return std::make_tuple(Field("id", &R::AreaId), Field("object_id", &R::ObjectId),
            Field("contract_id", &R::ContractId), Field("slot_id", &R::SlotId));
    });
};

template struct engine::json::RecordCodec<StoryContractRunRequest>;
