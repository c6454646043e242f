/*
 * Moves the list of goods into a "fair2goodssend" record, taking it by value so that a caller can
 * give its list up without a copy.
 */
#include "Network/Queries/Operations/Api/Airship/AirshipSendOperation.h"

#include "engine/json/RecordCodec.h"

#include <memory>
#include <utility>

engine::json::Value AirshipSendRequest::Write() const { return engine::json::ToJson(*this); }

AirshipSendOperation::AirshipSendOperation(std::vector<ItemCount> items)
{
    auto request = std::make_shared<Request>();
    // Makes the optional set even for an empty list.
    request->Goods = std::move(items);
    SetRequestObject(request);
}

template <>
struct engine::json::Mapping<AirshipSendRequest> {
    using R = AirshipSendRequest;
    static constexpr auto Fields = RequestFields<BaseApiRequest>([] {
        return std::make_tuple(Field("goods", &R::Goods));
    });
};

template struct engine::json::RecordCodec<AirshipSendRequest>;
