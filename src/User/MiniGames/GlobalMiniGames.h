#pragma once
// The player's two mini-game events and the events they raise. The mini-game
// model creates the states from the global section; none until it does.

#include "engine/core/Event.h"

#include <memory>

class GlobalForest;
class GlobalSubmarine;
class UserOfferMiniGame;

class GlobalMiniGames {
public:
    // Raised with the event's entry when the event got a new room.
    static inline engine::Event<UserOfferMiniGame*> MiniGameNewChannelEvent;

    static inline std::shared_ptr<::GlobalSubmarine> GlobalSubmarine;
    static inline std::shared_ptr<::GlobalForest> GlobalForest;
};
