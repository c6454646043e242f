/*
 * Numbers the phases of a run and turns each number into its text name.
 */
#pragma once
// The states of a submarine run, from the catapult's wait to the pause.

#include <cstdint>
#include <string_view>

enum class SubmarineGameState : std::int32_t {
    NEED_LAUNCH = 0,
    PRE_LAUNCHING = 1,
    LAUNCHING = 2,
    GAME_PLAY = 3,
    CRASHING = 4,
    END = 5,
    PAUSED = 6,
};

// The views point at string literals, so they stay valid for the whole program. A new state needs
// its own case here.
constexpr std::string_view SubmarineGameStateName(SubmarineGameState state)
{
    switch (state) {
    case SubmarineGameState::NEED_LAUNCH: return "NEED_LAUNCH";
    case SubmarineGameState::PRE_LAUNCHING: return "PRE_LAUNCHING";
    case SubmarineGameState::LAUNCHING: return "LAUNCHING";
    case SubmarineGameState::GAME_PLAY: return "GAME_PLAY";
    case SubmarineGameState::CRASHING: return "CRASHING";
    case SubmarineGameState::END: return "END";
    case SubmarineGameState::PAUSED: return "PAUSED";
    }
    // Reached only by a value outside the enumerators, such as 7 cast to the type.
    return "UNKNOWN";
}
