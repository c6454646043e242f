/*
 * Builds the request that ends the order of one slot and hands it to the base operation; Write
 * serialises it through the mapping below.
 */
#include "Network/Queries/Operations/Api/Estate/EstatePostmanOrderEndOperation.h"

#include "engine/json/RecordCodec.h"

#include <memory>

engine::json::Value EstatePostmanOrderEndRequest::Write() const { return engine::json::ToJson(*this); }

EstatePostmanOrderEndOperation::EstatePostmanOrderEndOperation(std::int32_t slotId)
{
    auto request = std::make_shared<Request>();
    request->SlotId = slotId;
    SetRequestObject(request);
}

template <>
struct engine::json::Mapping<EstatePostmanOrderEndRequest> {
    using R = EstatePostmanOrderEndRequest;
    static constexpr auto Fields = RequestFields<BaseApiRequest>([] {
        return std::make_tuple(Field("slot_id", &R::SlotId));
    });
};

// Stands after the Mapping specialisation, which C++ wants declared before anything instantiates
// it.
template struct engine::json::RecordCodec<EstatePostmanOrderEndRequest>;
