/*
 * Builds the request that sets an object's level and hands it to the base operation; Write turns
 * that request into JSON through the field mapping declared below.
 */
#include "Network/Queries/Operations/Api/Estate/Estate2SetLevelOperation.h"

#include "engine/json/RecordCodec.h"

#include <memory>

engine::json::Value Estate2SetLevelRequest::Write() const { return engine::json::ToJson(*this); }

Estate2SetLevelOperation::Estate2SetLevelOperation(std::int32_t objectId, std::int32_t objectLevel, std::int32_t areaId)
{
    auto request = std::make_shared<Request>();
    request->ObjectLevel = objectLevel;
    request->ObjectId = objectId;
    request->AreaId = areaId;
    SetRequestObject(request);
}

template <>
struct engine::json::Mapping<Estate2SetLevelRequest> {
    using R = Estate2SetLevelRequest;
    // These strings are the JSON keys, so renaming a member must leave them as they are.
    static constexpr auto Fields = RequestFields<BaseApiRequest>([] {
        return std::make_tuple(Field("object_level", &R::ObjectLevel), Field("object_id", &R::ObjectId),
            Field("area_id", &R::AreaId));
    });
};

template struct engine::json::RecordCodec<Estate2SetLevelRequest>;
