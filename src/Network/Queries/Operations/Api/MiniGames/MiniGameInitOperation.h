/*
 * The request inherits the base constructors instead of fixing an action, because the action
 * depends on the game type and is put together in the operation's constructor.
 */
#pragma once
// Enters a mini-game for one scheduled time.

#include "Network/Queries/BaseApiRequest.h"
#include "Network/Queries/Operations/BaseApiOperation.h"

#include <cstdint>
#include <string>

struct MiniGameInitRequest : BaseApiRequest {
    using BaseApiRequest::BaseApiRequest;
    engine::json::Value Write() const override;

    std::int32_t TimeId = 0;
};

ENGINE_JSON_RECORD(MiniGameInitRequest);

class MiniGameInitOperation : public BaseApiOperation<MiniGameInitRequest> {
public:
    using Request = MiniGameInitRequest;

    MiniGameInitOperation(const std::string& mainGameType, std::int32_t tid);
};
