/*
 * Builds one request type through two constructors, one with a crystal price and advert options,
 * one with the order id alone; both serialise through the same mapping.
 */
#include "Network/Queries/Operations/Api/Orders/CarOrderSpeedupOperation.h"

#include "engine/json/RecordCodec.h"

#include <memory>

engine::json::Value CarOrderSpeedupRequest::Write() const { return engine::json::ToJson(*this); }

CarOrderSpeedupOperation::CarOrderSpeedupOperation(std::int32_t orderId, std::int32_t money2, const AdOptions* advOpt)
{
    auto request = std::make_shared<Request>();
    request->OrderId = orderId;
    request->Money2 = money2;
    request->UpdateByAdOptions(advOpt);
    SetRequestObject(request);
}

CarOrderSpeedupOperation::CarOrderSpeedupOperation(std::int32_t orderId)
{
    auto request = std::make_shared<Request>();
    request->OrderId = orderId;
    SetRequestObject(request);
}

template <>
struct engine::json::Mapping<CarOrderSpeedupRequest> {
    using R = CarOrderSpeedupRequest;
    static constexpr auto Fields = RequestFields<BaseApiRequest>([] {
        // The order id is written even at 0, while "c" appears only for a nonzero price: with 0
        // crystals, only "id" of these two is sent.
        return std::make_tuple(Field("id", &R::OrderId), Field("c", &R::Money2).OmitDefault());
    });
};

template struct engine::json::RecordCodec<CarOrderSpeedupRequest>;
