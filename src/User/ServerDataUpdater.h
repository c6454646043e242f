#pragma once
// Applies one server answer to the players' state. The request manager hands it
// every element of a batch's "responses" in order and relies on each call
// finishing before the next. An answer that asks for a newer client, or that
// shows a second copy of the game running, stops here and goes to Game. Until
// the player's model applies the sections, the answers go to the Updated event.

#include "engine/core/Event.h"

class BaseApiResponse;

class ServerDataUpdater {
public:
    // Nothing happens without a signed-in player or while the request manager is invalid.
    void Update(const BaseApiResponse& response);

    // Raised synchronously with each answer that passed the checks.
    engine::Event<const BaseApiResponse&> Updated;

private:
    // "fv" names a version newer than the running one, compared part by part.
    static bool NeedsNewerVersion(const BaseApiResponse& response);
    // The answer's session key differs from the stored one in a loaded game,
    // and the answer does not hand out a new key.
    static bool IsSecondCopy(const BaseApiResponse& response);
};
