#pragma once
// The lottery ("lttr"). A prize is built only when both "rit" and "rcnt" came.

#include "engine/json/Mapper.h"

#include <cstdint>
#include <optional>
#include <vector>

struct ServerLottery {
    // Time stamp of the jackpot.
    std::optional<std::uint32_t> JackpotTime;
    // Item id of the prize won.
    std::optional<int> Rit;
    // Count of the prize won.
    std::optional<int> Rcnt;
    // Above 0: the prize has been taken.
    std::optional<int> S;
    // Item ids that can be won.
    std::optional<std::vector<int>> It;
    // Free draws used; below 1 means a free draw is left.
    std::optional<int> Fused;
};

ENGINE_JSON_RECORD(ServerLottery);
