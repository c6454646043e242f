#pragma once
// A community the player belongs to, as far as the HUD and the race read it.

#include <cstdint>
#include <string>

struct Community {
    std::int64_t Id = 0;
    // The lowest player level the community takes.
    std::int32_t MinLevel = 0;
    // The race the community runs in ("rid"); empty outside a race.
    std::string RacingId;
    // The league the community is in now.
    std::string LeagueId;

    // The id as the race names communities.
    std::string Cid() const { return std::to_string(Id); }
};
