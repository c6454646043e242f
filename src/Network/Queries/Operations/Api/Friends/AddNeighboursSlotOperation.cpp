/*
 * Carries one integer to the "nghbrbuyslot" action: the constructor stores it unchanged in the
 * request, and Write serializes it through the Mapping.
 */
#include "Network/Queries/Operations/Api/Friends/AddNeighboursSlotOperation.h"

#include "engine/json/RecordCodec.h"

#include <memory>

engine::json::Value AddNeighboursSlotRequest::Write() const { return engine::json::ToJson(*this); }

AddNeighboursSlotOperation::AddNeighboursSlotOperation(std::int32_t k)
{
    auto request = std::make_shared<Request>();
    request->K = k;
    SetRequestObject(request);
}

template <>
struct engine::json::Mapping<AddNeighboursSlotRequest> {
    using R = AddNeighboursSlotRequest;
    static constexpr auto Fields = RequestFields<BaseApiRequest>([] {
        // The caller's value is sent as given, with no range check here.
        return std::make_tuple(Field("k", &R::K));
    });
};

template struct engine::json::RecordCodec<AddNeighboursSlotRequest>;
