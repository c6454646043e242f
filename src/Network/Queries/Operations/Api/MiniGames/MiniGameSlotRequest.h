#pragma once
// A contract slot (keys or fuel) of a mini-game.

#include "Network/Queries/BaseApiRequest.h"

#include <cstdint>

struct MiniGameSlotRequest : BaseApiRequest {
    using BaseApiRequest::BaseApiRequest;
    engine::json::Value Write() const override;

    std::int32_t Slot = 0;
};

template <>
struct engine::json::Mapping<MiniGameSlotRequest> {
    using R = MiniGameSlotRequest;
    static constexpr auto Fields = RequestFields<BaseApiRequest>([] {
        return std::make_tuple(Field("slot", &R::Slot));
    });
};
