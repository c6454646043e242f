#include "Network/Queries/Operations/Api/Session/PauseTimeOperation.h"

#include "engine/json/RecordCodec.h"

#include <memory>

engine::json::Value PauseTimeRequest::Write() const { return engine::json::ToJson(*this); }

PauseTimeOperation::PauseTimeOperation(std::int64_t pauseTime)
{
    auto request = std::make_shared<Request>();
    request->start_sleep = pauseTime;
    SetRequestObject(request);
}

template <>
struct engine::json::Mapping<PauseTimeRequest> {
    using R = PauseTimeRequest;
    static constexpr auto Fields =
        RequestFields<BaseApiRequest>([] { return std::make_tuple(Field("start_sleep", &R::start_sleep)); });
};

template struct engine::json::RecordCodec<PauseTimeRequest>;
