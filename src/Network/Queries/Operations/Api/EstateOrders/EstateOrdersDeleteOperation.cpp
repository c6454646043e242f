/*
 * Builds the delete request for an order slot and hands it to the base operation; Write serialises
 * it through the mapping below.
 */
#include "Network/Queries/Operations/Api/EstateOrders/EstateOrdersDeleteOperation.h"

#include "engine/json/RecordCodec.h"

#include <memory>

engine::json::Value EstateOrdersDeleteRequest::Write() const { return engine::json::ToJson(*this); }

EstateOrdersDeleteOperation::EstateOrdersDeleteOperation(std::int32_t slotId)
{
    auto request = std::make_shared<Request>();
    // A negative id such as -1 leaves Slot at its default, which OmitDefault in the mapping keeps
    // out of the JSON; 3 is stored.
    if (slotId >= 0) {
        request->Slot = slotId;
    }
    SetRequestObject(request);
}

template <>
struct engine::json::Mapping<EstateOrdersDeleteRequest> {
    using R = EstateOrdersDeleteRequest;
    static constexpr auto Fields = RequestFields<BaseApiRequest>([] {
        return std::make_tuple(Field("slot", &R::Slot).OmitDefault());
    });
};

template struct engine::json::RecordCodec<EstateOrdersDeleteRequest>;
