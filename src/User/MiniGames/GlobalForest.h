#pragma once
// The forest mini-game event's state.

#include "User/MiniGames/GlobalMiniGame.h"

class GlobalForest : public GlobalMiniGame {
public:
    GlobalForest() : GlobalMiniGame("forest") {}

protected:
    std::shared_ptr<UserOfferMiniGame> CreateOffer() override;
    std::shared_ptr<::CurrentMiniGame> CreateCurrentMiniGame(const std::string& id) override;
};
