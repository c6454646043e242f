#include "Network/Queries/Operations/Api/Session/ShowBankPos.h"

#include "engine/json/RecordCodec.h"

#include <memory>
#include <utility>

engine::json::Value ShowBankPosRequest::Write() const { return engine::json::ToJson(*this); }

ShowBankPos::ShowBankPos(ShowBankPosRequest::DataMap data)
{
    auto request = std::make_shared<Request>();
    request->data = std::move(data);
    SetRequestObject(request);
}

template <>
struct engine::json::Mapping<ShowBankPosRequest> {
    using R = ShowBankPosRequest;
    static constexpr auto Fields =
        RequestFields<BaseApiRequest>([] { return std::make_tuple(Field("data", &R::data)); });
};

template struct engine::json::RecordCodec<ShowBankPosRequest>;
