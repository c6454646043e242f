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

    PlayerFixture()
    {
        Load({{"items.json", R"({"items": {
                "0": {"id": 0, "#id": "Null"},
                "1": {"id": 1, "#id": "Money1"},
                "2": {"id": 2, "#id": "Money2"},
                "3": {"id": 3, "#id": "Exp"},
                "4": {"id": 4, "#id": "Egg"},
                "5": {"id": 5, "#id": "Shell", "type": "storyitem"},
                "6": {"id": 6, "#id": "Energy"}}})"},
            {"levels.json", R"({"1": {"id": 1, "exp": 100}, "2": {"id": 2, "exp": 200}})"}});
        Game::User = std::make_shared<UserData>();
        Game::User->RegisterData = std::make_shared<UserRegisterData>(Game::User.get(), "me");
        Game::User->Items = std::make_shared<UserItems>(*Game::User);
        Game::User->Level = Game::Static->GameLevels->Get(1);
        Game::Network = std::make_shared<GameNetwork>();
        Game::Network->Init(_http);
        Game::IsLoaded.SetValue(true);
    }

    ~PlayerFixture() override
    {
        Game::IsLoaded.SetValue(false);
        Game::WaitingForLastUpdates = false;
        Game::Network.reset();
    }

    static UserItems& Items() { return *Game::User->Items; }

    engine::Http _http;
};

} // namespace test
