#pragma once
// The player's community race. The competitions are not built yet, so the
// player has no racing community and no task to check.

#include "engine/core/Event.h"

#include <memory>

class UserRacingCommunity;

class UserGlobalRacing {
public:
    virtual ~UserGlobalRacing() = default;

    // The race record of the player's community, or none.
    virtual std::shared_ptr<UserRacingCommunity> MyRacingCommunity() const { return nullptr; }

    // Checks the last race task when the player has a racing community.
    virtual void CheckLastRacingTask() {}
    virtual void OnGameLoad() {}

    // Raised with each racing community updated from the server.
    engine::Event<const UserRacingCommunity&> RacingUpdateEvent;
};
