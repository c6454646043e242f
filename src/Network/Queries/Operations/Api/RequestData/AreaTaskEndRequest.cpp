/*
 * Maps area, quest and task ids to JSON, in the same layout as the area quest request with
 * "task_id" added.
 */
#include "Network/Queries/Operations/Api/RequestData/AreaTaskEndRequest.h"

#include "engine/json/RecordCodec.h"

engine::json::Value RequestData::AreaTaskEndRequest::Write() const { return engine::json::ToJson(*this); }

template <>
struct engine::json::Mapping<RequestData::AreaTaskEndRequest> {
    using R = RequestData::AreaTaskEndRequest;
    static constexpr auto Fields = RequestFields<BaseApiRequest>([] {
        // No key is dropped at 0, so all three are written.
        return std::make_tuple(Field("id", &R::AreaId), Field("quest_id", &R::QuestId), Field("task_id", &R::TaskId));
    });
};

template struct engine::json::RecordCodec<RequestData::AreaTaskEndRequest>;
