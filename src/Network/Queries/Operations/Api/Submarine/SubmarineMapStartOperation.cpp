/*
 * Builds the "submarine_map_start" command, whose only own field is the map id, and defines how it
 * is written as JSON.
 */
#include "Network/Queries/Operations/Api/Submarine/SubmarineMapStartOperation.h"

#include "engine/json/RecordCodec.h"

#include <memory>

engine::json::Value SubmarineMapStartRequest::Write() const { return engine::json::ToJson(*this); }

SubmarineMapStartOperation::SubmarineMapStartOperation(std::int32_t mapId)
{
    auto request = std::make_shared<Request>();
    request->MapId = mapId;
    SetRequestObject(request);
}

template <>
struct engine::json::Mapping<SubmarineMapStartRequest> {
    using R = SubmarineMapStartRequest;
    // With OmitDefault a map id of 0 is not written; id 4 goes out as "id": 4.
    static constexpr auto Fields = RequestFields<BaseApiRequest>([] {
        return std::make_tuple(Field("id", &R::MapId).OmitDefault());
    });
};

template struct engine::json::RecordCodec<SubmarineMapStartRequest>;
