/*
 * Builds the command that starts a delivery, carrying the product id and, for a sale, the offer
 * mark.
 */
#include "Network/Queries/Operations/Api/Delivery/DeliveryInitOperation.h"

#include "engine/json/RecordCodec.h"

#include <memory>

engine::json::Value DeliveryInitRequest::Write() const { return engine::json::ToJson(*this); }

DeliveryInitOperation::DeliveryInitOperation(std::int32_t id, bool isSale)
{
    auto request = std::make_shared<Request>();
    request->ProductId = id;
    request->Offer = isSale ? 1 : 0;
    SetRequestObject(request);
}

template <>
struct engine::json::Mapping<DeliveryInitRequest> {
    using R = DeliveryInitRequest;
    static constexpr auto Fields = RequestFields<BaseApiRequest>([] {
        // With isSale false Offer is 0 and its key is left out; with true it is sent as 1.
        return std::make_tuple(Field("pid", &R::ProductId), Field("offer", &R::Offer).OmitDefault());
    });
};

template struct engine::json::RecordCodec<DeliveryInitRequest>;
