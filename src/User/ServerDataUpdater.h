#pragma once
// Applies one server answer to the players' state. The request manager hands it
// every element of a batch's "responses" in order and relies on each call
// finishing before the next. Until the player's model applies the sections, the
// answers go to the Updated event.

#include "engine/core/Event.h"

class BaseApiResponse;

class ServerDataUpdater {
public:
    // Nothing happens without a signed-in player or while the request manager is invalid.
    void Update(const BaseApiResponse& response);

    // Raised synchronously with each answer that passed the checks.
    engine::Event<const BaseApiResponse&> Updated;
};
