#pragma once
// The submarine mini-game event's state.

#include "User/MiniGames/GlobalMiniGame.h"

class GlobalSubmarine : public GlobalMiniGame {
public:
    GlobalSubmarine() : GlobalMiniGame("submarine") {}

protected:
    std::shared_ptr<UserOfferMiniGame> CreateOffer() override;
    std::shared_ptr<::CurrentMiniGame> CreateCurrentMiniGame(const std::string& id) override;
};
