#pragma once
// A contract slot (keys or fuel) of a mini-game.

#include "Network/Queries/BaseApiRequest.h"

#include <cstdint>

struct MiniGameSlotRequest : BaseApiRequest {
    using BaseApiRequest::BaseApiRequest;
    engine::json::Value Write() const override;

    std::int32_t Slot = 0;
};

ENGINE_JSON_RECORD(MiniGameSlotRequest);
