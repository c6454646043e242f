#pragma once
// What a community hint asks of the player's racing state and communities.

#include "engine/core/Promise.h"

class RacingCommunity;

class IRacingCommunityActions {
public:
    virtual ~IRacingCommunityActions() = default;

    virtual bool IsOwnCommunity(const RacingCommunity& community) const = 0;
    // The player's level reaches the settings' LEVEL_NEED_ANIMAL_UPGRADER.
    virtual bool CanSeeDetails() const = 0;
    virtual engine::Promise<void> RequestDetails(const RacingCommunity& community) = 0;
    virtual void OpenInternalRating(const RacingCommunity& community) = 0;
    // Closes every window, then shows the community in the community window.
    virtual void Visit(const RacingCommunity& community) = 0;
};
