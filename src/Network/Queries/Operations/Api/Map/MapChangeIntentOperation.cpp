/*
 * Packs both ends of a map switch into one request and defines its JSON keys. The values are moved
 * in unchanged, with no check that the two ends differ.
 */
#include "Network/Queries/Operations/Api/Map/MapChangeIntentOperation.h"

#include "engine/json/RecordCodec.h"

#include <memory>
#include <utility>

engine::json::Value MapChangeIntentRequest::Write() const { return engine::json::ToJson(*this); }

MapChangeIntentOperation::MapChangeIntentOperation(std::optional<std::string> fromArea,
    std::optional<std::string> fromUid, std::optional<std::string> toArea, std::optional<std::string> toUid)
{
    // Each of the four values may be none independently of the others, and none is carried into
    // the request as none, not as an empty string.
    auto request = std::make_shared<Request>();
    request->FromArea = std::move(fromArea);
    request->FromUid = std::move(fromUid);
    request->ToArea = std::move(toArea);
    request->ToUid = std::move(toUid);
    SetRequestObject(request);
}

template <>
struct engine::json::Mapping<MapChangeIntentRequest> {
    using R = MapChangeIntentRequest;
    static constexpr auto Fields = RequestFields<BaseApiRequest>([] {
        return std::make_tuple(Field("from_area", &R::FromArea), Field("from_uid", &R::FromUid),
            Field("to_area", &R::ToArea), Field("to_uid", &R::ToUid));
    });
};

template struct engine::json::RecordCodec<MapChangeIntentRequest>;
