/*
 * Builds the set-level request, including the optional task and quest, and hands it to the base
 * operation; Write serialises it through the mapping below.
 */
#include "Network/Queries/Operations/Api/Estate/EstateSetLevelOperation.h"

#include "engine/json/RecordCodec.h"

#include <memory>

engine::json::Value EstateSetLevelRequest::Write() const { return engine::json::ToJson(*this); }

EstateSetLevelOperation::EstateSetLevelOperation(std::int32_t objectId, std::int32_t objectLevel, std::int32_t areaId,
    std::optional<std::int32_t> taskId, std::optional<std::int32_t> questId)
{
    auto request = std::make_shared<Request>();
    request->ObjectLevel = objectLevel;
    request->ObjectId = objectId;
    request->AreaId = areaId;
    // Both ids are copied as optionals: an empty one stays empty in the request and isn't turned
    // into 0.
    request->TaskId = taskId;
    request->QuestId = questId;
    SetRequestObject(request);
}

template <>
struct engine::json::Mapping<EstateSetLevelRequest> {
    using R = EstateSetLevelRequest;
    static constexpr auto Fields = RequestFields<BaseApiRequest>([] {
        return std::make_tuple(Field("object_level", &R::ObjectLevel), Field("object_id", &R::ObjectId),
            Field("area_id", &R::AreaId), Field("task_id", &R::TaskId), Field("quest_id", &R::QuestId));
    });
};

template struct engine::json::RecordCodec<EstateSetLevelRequest>;
