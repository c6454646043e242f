#pragma once
// One behaviour log entry ("fllogs"), riding in the next batch.

#include "Network/Queries/BaseApiRequest.h"
#include "Network/Queries/Nullable.h"
#include "Network/Queries/Operations/BaseApiOperation.h"

#include "engine/json/OrderedMap.h"
#include "engine/json/Value.h"

#include <optional>
#include <string>

struct LogRequest : BaseApiRequest {
    using DataMap = engine::json::OrderedMap<std::string, engine::json::Value>;

    LogRequest() : BaseApiRequest("fllogs") {}
    engine::json::Value Write() const override;

    Nullable<std::string> act;
    std::optional<DataMap> data;
};

ENGINE_JSON_RECORD(LogRequest);

class LogOperation : public BaseApiOperation<LogRequest> {
public:
    using Request = LogRequest;

    LogOperation(std::string act, std::optional<LogRequest::DataMap> data);
};
