#pragma once
// How often a community took the first, second and third place in one racing league.

#include <array>
#include <cstdint>
#include <memory>

class RacingLeague;

struct LeagueTrophies {
    std::shared_ptr<RacingLeague> League;
    std::array<std::int32_t, 3> LeagueStatistic{0, 0, 0};
};
