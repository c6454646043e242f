#pragma once
// The mediation user segment the server sends with the player's data ("iron_source").

#include "engine/json/Mapper.h"

#include <cstdint>

struct IronSourceServerSegment {
    int Level = 0;
    std::int64_t UserCreationData = 0;
    int IsPaying = 0;
    double IapTotal = 0.0;
};

ENGINE_JSON_RECORD(IronSourceServerSegment);
