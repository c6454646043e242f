/*
 * Builds the request that activates one order slot and hands it to the base operation; Write
 * serialises it through the mapping below.
 */
#include "Network/Queries/Operations/Api/EstateOrders/EstateOrdersActivationOperation.h"

#include "engine/json/RecordCodec.h"

#include <memory>

engine::json::Value EstateOrdersActivationRequest::Write() const { return engine::json::ToJson(*this); }

EstateOrdersActivationOperation::EstateOrdersActivationOperation(std::int32_t slotId)
{
    auto request = std::make_shared<Request>();
    // The slot id is stored unchecked, so a negative one would be sent too.
    request->Slot = slotId;
    SetRequestObject(request);
}

template <>
struct engine::json::Mapping<EstateOrdersActivationRequest> {
    using R = EstateOrdersActivationRequest;
    static constexpr auto Fields = RequestFields<BaseApiRequest>([] {
        return std::make_tuple(Field("slot", &R::Slot));
    });
};

template struct engine::json::RecordCodec<EstateOrdersActivationRequest>;
