#include "Network/Queries/Operations/Api/Map/MapChangeIntentOperation.h"

#include <memory>
#include <utility>

engine::json::Value MapChangeIntentRequest::Write() const { return engine::json::ToJson(*this); }

MapChangeIntentOperation::MapChangeIntentOperation(std::optional<std::string> fromArea,
    std::optional<std::string> fromUid, std::optional<std::string> toArea, std::optional<std::string> toUid)
{
    auto request = std::make_shared<Request>();
    request->FromArea = std::move(fromArea);
    request->FromUid = std::move(fromUid);
    request->ToArea = std::move(toArea);
    request->ToUid = std::move(toUid);
    SetRequestObject(request);
}
