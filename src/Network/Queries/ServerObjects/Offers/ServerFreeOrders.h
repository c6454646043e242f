#pragma once
// The free orders of one order kind that the farmer pass gives.

#include "engine/json/Mapper.h"

#include <optional>

struct ServerFreeOrders {
    std::optional<int> Count;
    std::optional<int> Time;
    // Free orders left.
    std::optional<int> Free;
};

ENGINE_JSON_RECORD(ServerFreeOrders);
