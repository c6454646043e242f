#pragma once
// Takes items out of the party storage: one item and its count, or a map of item
// id to count.

#include "Network/Queries/BaseApiRequest.h"
#include "Network/Queries/Nullable.h"
#include "Network/Queries/Operations/BaseApiOperation.h"

#include "engine/json/OrderedMap.h"

#include <cstdint>

struct PartyStorageRemoveRequest : BaseApiRequest {
    PartyStorageRemoveRequest() : BaseApiRequest("story_action_clear_store") {}
    engine::json::Value Write() const override;

    std::int32_t OfferId = 0;
    Nullable<engine::json::OrderedMap<std::int32_t, std::int32_t>> Items;
};

ENGINE_JSON_RECORD(PartyStorageRemoveRequest);

class PartyStorageRemoveOperation : public BaseApiOperation<PartyStorageRemoveRequest> {
public:
    using Request = PartyStorageRemoveRequest;

    PartyStorageRemoveOperation(std::int32_t partyId, std::int32_t itemId, std::int32_t count);
    PartyStorageRemoveOperation(std::int32_t partyId, engine::json::OrderedMap<std::int32_t, std::int32_t> itemCounts);
};
