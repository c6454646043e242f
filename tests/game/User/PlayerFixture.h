#pragma once
// A signed-in player "me" at level 1 of two, with an empty inventory, over a
// small catalogue, and a valid request manager so that answers are applied.

#include "game/Static/CatalogueFixture.h"

#include "Game.h"
#include "Network/Queries/GameNetwork.h"
#include "Static/GameLevels/GameLevels.h"
#include "User/UserData.h"
#include "User/UserItems.h"
#include "User/UserRegisterData.h"

#include "engine/io/Http.h"

#include <memory>

namespace test {

class PlayerFixture : public CatalogueFixture {
protected:
    static constexpr int NULL_ITEM = 0;
    static constexpr int COINS = 1;
    static constexpr int CRYSTALS = 2;
    static constexpr int EXP = 3;
    static constexpr int EGG = 4;
    static constexpr int SHELL = 5;
    static constexpr int ENERGY = 6;

    PlayerFixture();

    ~PlayerFixture() override;

    static UserItems& Items() { return *Game::User->Items; }

    engine::Http _http;
};

} // namespace test
