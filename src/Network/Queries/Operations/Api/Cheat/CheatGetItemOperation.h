#pragma once
// Adds items to the player (test tool); nothing in the game sends it.
//
// The shape every command follows: the request record (own members and the
// command name), its keys after the common ones, and the operation that fills
// the record. Write is defined in the .cpp, after the keys are known.

#include "Network/Queries/BaseApiRequest.h"
#include "Network/Queries/Operations/BaseApiOperation.h"

#include <cstdint>

struct CheatGetItemRequest : BaseApiRequest {
    CheatGetItemRequest() : BaseApiRequest("cheat_items") {}
    engine::json::Value Write() const override;

    std::int32_t ItemId = 0;
    std::int32_t Count = 0;
};

ENGINE_JSON_RECORD(CheatGetItemRequest);

class CheatGetItemOperation : public BaseApiOperation<CheatGetItemRequest> {
public:
    using Request = CheatGetItemRequest;

    CheatGetItemOperation(std::int32_t itemId, std::int32_t count);
};
