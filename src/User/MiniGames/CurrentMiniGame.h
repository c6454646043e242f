#pragma once
// The room the player plays a mini-game event in: its id and game type, when
// its play and its counting end, and whether the current player is in it and
// has taken the prize.

#include <cstdint>
#include <string>

struct ServerMiniGameData;

class CurrentMiniGame {
public:
    explicit CurrentMiniGame(std::string id = {}) : Id(std::move(id)) {}
    virtual ~CurrentMiniGame() = default;

    const std::string Id;
    std::string GameType;
    // Server times.
    std::int64_t EndTime = 0;
    std::int64_t PlayEndTime = 0;
    bool HasCurrentUser = true;
    bool PrizeTaken = false;
    bool Alarm = false;

    // Applies the room's record; absent fields keep their values.
    virtual void Update(const ServerMiniGameData* data);

    // Until the room's counting ends, never below 0.
    std::int64_t TimeLeft() const;
    // Until play ends, never below 0.
    std::int64_t PlayTimeLeft() const;
};
