#pragma once
// One car order of the board.

#include "Static/Items/ItemCount.h"

#include "engine/json/Mapper.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

struct ServerCarOrder {
    // Items the order asks for.
    std::optional<std::vector<ItemCount>> NeedItems;
    std::optional<std::vector<ItemCount>> PrizeItems;
    // Catalogue order source: who places the order.
    std::optional<int> Source;
    // Time at which the order is ready.
    std::optional<std::int64_t> Time;
    // Order type; empty when absent.
    std::string Type;
    // Deadline of a time-limited order.
    std::optional<std::int64_t> TimeLimit;
    bool IsLimitOrder = false;
    // Sort position on the board.
    std::optional<int> Sort;
    std::optional<int> AdPoint;
    // Absent reads as not free.
    std::optional<bool> Free;
};

ENGINE_JSON_RECORD(ServerCarOrder);
