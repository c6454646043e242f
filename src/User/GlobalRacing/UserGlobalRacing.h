#pragma once
// The player's community race. The competitions are not built yet, so the
// player has no racing community and no task to check.

class UserGlobalRacing {
public:
    virtual ~UserGlobalRacing() = default;

    // Checks the last race task when the player has a racing community.
    virtual void CheckLastRacingTask() {}
    virtual void OnGameLoad() {}
};
