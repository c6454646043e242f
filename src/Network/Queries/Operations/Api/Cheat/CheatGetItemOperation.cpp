/*
 * Copies an item id and a count into a "cheat_items" request and maps them to the keys "item" and
 * "cnt".
 */
#include "Network/Queries/Operations/Api/Cheat/CheatGetItemOperation.h"

#include "engine/json/RecordCodec.h"

#include <memory>

engine::json::Value CheatGetItemRequest::Write() const { return engine::json::ToJson(*this); }

CheatGetItemOperation::CheatGetItemOperation(std::int32_t itemId, std::int32_t count)
{
    auto request = std::make_shared<Request>();
    // Neither value is clamped here, so a call with 5 and 3 gives item 5 and cnt 3.
    request->ItemId = itemId;
    request->Count = count;
    SetRequestObject(request);
}

template <>
struct engine::json::Mapping<CheatGetItemRequest> {
    using R = CheatGetItemRequest;
    static constexpr auto Fields = RequestFields<BaseApiRequest>([] {
        return std::make_tuple(Field("item", &R::ItemId), Field("cnt", &R::Count));
    });
};

// Has to follow the Mapping specialization it is built from.
template struct engine::json::RecordCodec<CheatGetItemRequest>;
