#pragma once
// Events of the player's state on the event bus.

#include "Events/Event.h"

#include <cstdint>

class UserEvents {
public:
    UserEvents() = delete;

    // A bank position's real-money purchase has ended.
    class OnPositionBuyEnd : public Event {
    public:
        explicit OnPositionBuyEnd(std::int32_t positionId) : PositionId(positionId) {}

        std::int32_t PositionId;
    };
};
