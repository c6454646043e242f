#include "Network/Queries/Operations/Api/Session/LogOperation.h"

#include <memory>
#include <utility>

engine::json::Value LogRequest::Write() const { return engine::json::ToJson(*this); }

LogOperation::LogOperation(std::string act, std::optional<LogRequest::DataMap> data)
{
    auto request = std::make_shared<Request>();
    request->act = std::move(act);
    request->data = std::move(data);
    SetRequestObject(request);
}
