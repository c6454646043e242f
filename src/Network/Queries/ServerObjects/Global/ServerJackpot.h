#pragma once
// The last jackpot win of the lottery ("lttrjp").

#include "engine/json/Mapper.h"

#include <cstdint>
#include <optional>
#include <string>

struct ServerJackpot {
    // Uid of the winner.
    std::string Uid;
    // Winner's level.
    std::optional<int> Level;
    std::optional<std::uint32_t> JackpotTime;
    // Next time stamp of the jackpot.
    std::optional<std::int64_t> Ntm;
    // Value of the previous jackpot.
    std::optional<int> Cnt;
    // Winner's first name.
    std::string Fn;
    std::string Avatar;
    // Winner's last name.
    std::string Ln;
};

ENGINE_JSON_RECORD(ServerJackpot);
