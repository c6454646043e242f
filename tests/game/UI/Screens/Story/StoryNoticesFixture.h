#pragma once
// The story's notices on the game's window controller over the sample
// catalogue: wheat (made on the field, 2 crystals in the shop), chicken food
// (made in the mill, from player level 20, 3 crystals), a story shovel
// made nowhere, and a player at level 10.

#include "game/Static/CatalogueFixture.h"
#include "game/UI/Screens/Zoo/ZooWindowFixture.h"

#include "Static/GameLevels/GameLevel.h"
#include "Static/Items/Item.h"
#include "Static/Items/Items.h"
#include "Static/Settings.h"
#include "User/Shop/UserShop.h"

#include "engine/json/Mapper.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

namespace test {

class StoryNoticesFixture : public ZooWindowFixture {
protected:
    static constexpr int WHEAT = 10;
    static constexpr int CHICKEN_FOOD = 30;
    static constexpr int SHOVEL = 70;

    StoryNoticesFixture()
    {
        Game::Static->LoadWithCrc(*SamplePart());
        Game::Static->Items->Get(CHICKEN_FOOD)->NeedLevel = 20;
        Game::Static->Settings = std::make_shared<Settings>();
        Game::User->Items = std::make_shared<UserItems>(*Game::User);
        Game::User->Level = std::make_shared<GameLevel>();
        Game::User->Level->SetId(10);
        Game::User->Shop = std::make_shared<UserShop>();
        auto shop = engine::json::FromText<UserShop::Section>(R"({
            "931": {"id": 931, "item": 10, "cnt": 1, "it_in": [{"id": 2, "cnt": 2}]},
            "932": {"id": 932, "item": 30, "cnt": 1, "it_in": [{"id": 2, "cnt": 3}]}})");
        EXPECT_TRUE(shop.has_value());
        if (shop) {
            Game::User->Shop->Update(&*shop);
        }
    }

    void Seconds(float seconds) { Frames(static_cast<int>(std::lround(seconds / FRAME))); }
    void CloseAll()
    {
        Windows->CloseAllScreensPromise("test", true).Done();
        Frames(30);
    }
};

} // namespace test
