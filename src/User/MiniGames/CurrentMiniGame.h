#pragma once
// The room the player plays a mini-game event in: its game type, when its play
// and its counting end, whether its prize has been taken and its alarm flag.
// The mini-game model fills it from the server's room.

#include <cstdint>
#include <string>

class CurrentMiniGame {
public:
    std::string GameType;
    // Server times.
    std::int64_t EndTime = 0;
    std::int64_t PlayEndTime = 0;
    bool PrizeTaken = false;
    bool Alarm = false;

    // Until the room's counting ends, never below 0.
    std::int64_t TimeLeft() const;
    // Until play ends, never below 0.
    std::int64_t PlayTimeLeft() const;
};
