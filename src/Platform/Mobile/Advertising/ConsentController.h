#pragma once
// The advert SDK's consent flow as the game starts it after loading. This
// build has no advert SDK, so there is no form to show: gathering consent ends
// at once. The SDK's adapter replaces the body.

#include "engine/core/Promise.h"

class ConsentController {
public:
    virtual ~ConsentController() = default;

    // Resolved once the player has answered the form, or when none is needed.
    virtual engine::Promise<void> GatherConsent() { return engine::Promise<void>::Resolved(); }
};
