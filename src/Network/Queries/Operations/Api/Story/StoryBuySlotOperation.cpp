/*
 * Copies three ids into a slot purchase request, hands it to the base operation and defines the
 * request's JSON keys.
 */
#include "Network/Queries/Operations/Api/Story/StoryBuySlotOperation.h"

#include "engine/json/RecordCodec.h"

#include <memory>

engine::json::Value StoryBuySlotRequest::Write() const { return engine::json::ToJson(*this); }

StoryBuySlotOperation::StoryBuySlotOperation(std::int32_t mapId, std::int32_t objectId, std::int32_t slotId)
{
    auto request = std::make_shared<Request>();
    // What the constructor calls the map id is the request's area id, written as "id".
    request->AreaId = mapId;
    request->ObjectId = objectId;
    request->SlotId = slotId;
    SetRequestObject(request);
}

template <>
struct engine::json::Mapping<StoryBuySlotRequest> {
    using R = StoryBuySlotRequest;
    // The lambda lists this request's own keys, and RequestFields is given BaseApiRequest as the
    // base record.
    static constexpr auto Fields = RequestFields<BaseApiRequest>([] {
        return std::make_tuple(Field("id", &R::AreaId), Field("object_id", &R::ObjectId), Field("slot_id", &R::SlotId));
    });
};

template struct engine::json::RecordCodec<StoryBuySlotRequest>;
