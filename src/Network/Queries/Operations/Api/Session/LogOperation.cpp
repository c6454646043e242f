#include "Network/Queries/Operations/Api/Session/LogOperation.h"

#include "engine/json/RecordCodec.h"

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

template <>
struct engine::json::Mapping<LogRequest> {
    using R = LogRequest;
    static constexpr auto Fields =
        RequestFields<BaseApiRequest>([] { return std::make_tuple(Field("act", &R::act), Field("data", &R::data)); });
};

template struct engine::json::RecordCodec<LogRequest>;
