/*
 * Builds an "rsshopaddslot" request that carries the add-slot step and maps it to JSON.
 */
#include "Network/Queries/Operations/Api/Market/MarketAddSlotOperation.h"

#include "engine/json/RecordCodec.h"

#include <memory>

engine::json::Value MarketAddSlotRequest::Write() const { return engine::json::ToJson(*this); }

MarketAddSlotOperation::MarketAddSlotOperation(std::int32_t addSlotK)
{
    auto request = std::make_shared<Request>();
    request->Step = addSlotK;
    SetRequestObject(request);
}

template <>
struct engine::json::Mapping<MarketAddSlotRequest> {
    using R = MarketAddSlotRequest;
    // The step goes out under the key "k" even when it is 0, the value of a request not yet
    // filled.
    static constexpr auto Fields = RequestFields<BaseApiRequest>([] {
        return std::make_tuple(Field("k", &R::Step));
    });
};

template struct engine::json::RecordCodec<MarketAddSlotRequest>;
