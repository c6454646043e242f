#include "Network/Queries/Operations/Api/Story/StoryContractSlotRequest.h"

#include "engine/json/RecordCodec.h"

#include "Core/GameTime.h"

engine::json::Value StoryContractSlotRequest::Write() const
{
    // "tms", the last key, is the game time at which the text is written.
    engine::json::Value json = engine::json::ToJson(*this);
    json["tms"] = GameTime::Now();
    return json;
}

template <>
struct engine::json::Mapping<StoryContractSlotRequest> {
    using R = StoryContractSlotRequest;
    static constexpr auto Fields = RequestFields<BaseApiRequest>([] {
        return std::make_tuple(Field("id", &R::AreaId), Field("object_id", &R::ObjectId), Field("slot_id", &R::SlotId));
    });
};

template struct engine::json::RecordCodec<StoryContractSlotRequest>;
