#pragma once
// The forest event's HUD entry: its steps go to the forest event's controller.

#include "User/MiniGames/MiniGameEventSteps.h"
#include "User/Offers/UserOfferMiniGame.h"

class UserOfferMiniGameForest : public UserOfferMiniGame {
public:
    using UserOfferMiniGame::UserOfferMiniGame;

    // Set by the forest event's screens.
    static inline std::shared_ptr<MiniGameEventSteps> Controller;

    engine::Promise<void> GetStatic() override { return Route(&MiniGameEventSteps::TryGetStatic); }

protected:
    MiniGameEventSteps* Steps() const override { return Controller.get(); }
};
