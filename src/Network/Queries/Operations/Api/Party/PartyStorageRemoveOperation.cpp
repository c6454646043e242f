/*
 * Both constructors end in the same request shape, an offer id with a map of item id to count, so
 * one mapping serves single and bulk removal.
 */
#include "Network/Queries/Operations/Api/Party/PartyStorageRemoveOperation.h"

#include "engine/json/RecordCodec.h"

#include <memory>
#include <utility>

engine::json::Value PartyStorageRemoveRequest::Write() const { return engine::json::ToJson(*this); }

PartyStorageRemoveOperation::PartyStorageRemoveOperation(std::int32_t partyId, std::int32_t itemId, std::int32_t count)
{
    auto request = std::make_shared<Request>();
    request->OfferId = partyId;
    // A single item becomes a map with one entry: item 5 with count 3 gives {5: 3}.
    request->Items = engine::json::OrderedMap<std::int32_t, std::int32_t>{{itemId, count}};
    SetRequestObject(request);
}

PartyStorageRemoveOperation::PartyStorageRemoveOperation(std::int32_t partyId,
    engine::json::OrderedMap<std::int32_t, std::int32_t> itemCounts)
{
    auto request = std::make_shared<Request>();
    request->OfferId = partyId;
    // The map was taken by value, so moving it avoids a second copy; itemCounts must not be read
    // after this.
    request->Items = std::move(itemCounts);
    SetRequestObject(request);
}

template <>
struct engine::json::Mapping<PartyStorageRemoveRequest> {
    using R = PartyStorageRemoveRequest;
    static constexpr auto Fields = RequestFields<BaseApiRequest>([] {
        return std::make_tuple(Field("aid", &R::OfferId), Field("items", &R::Items));
    });
};

template struct engine::json::RecordCodec<PartyStorageRemoveRequest>;
