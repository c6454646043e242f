// The forest game's sounds read from the forest room: named after the room's
// variant and, for a boost, after its place among the variant's boosts.

#include "game/Core/Sound/SoundFixture.h"

#include "Network/Queries/ServerObjects/MiniGames/ServerForest.h"
#include "Static/Items/Items.h"
#include "Static/Items/ItemsByTypeData.h"
#include "Static/MiniGames/MiniGamesData.h"
#include "Static/StaticData.h"
#include "User/MiniGames/CurrentForest.h"
#include "User/MiniGames/GlobalForest.h"
#include "User/MiniGames/GlobalMiniGames.h"

#include "engine/json/Mapper.h"
#include "engine/json/Value.h"

#include <gtest/gtest.h>

namespace {

class ForestSoundsTest : public SoundFixture {
protected:
    ForestSoundsTest()
    {
        // The static data has to stand before the items and the forest settings below are stored
        // in it.
        Game::Static = std::make_shared<StaticData>();
        if (Game::Static->MiniGamesData == nullptr) {
            Game::Static->MiniGamesData = std::make_shared<MiniGamesData>();
        }
        Game::Static->Items = std::make_shared<Items>(ItemsByTypeData::Read(engine::json::Value::parse(R"({"items": {
            "11": {"id": 11, "#id": "shears"}, "12": {"id": 12, "#id": "mower"}, "13": {"id": 13, "#id": "spray"},
            "14": {"id": 14, "#id": "apple"}}})")));
        // Links items 11, 12 and 13 to the three boost places. Item 14 exists but is left out,
        // which makes it the item that is no boost.
        const auto settings = engine::json::Value::parse(
            R"({"link_items": {"data": {"boost_1": {"item": 11}, "boost_2": {"item": 12}, "boost_3": {"item": 13}}}})");
        Game::Static->UpdateMiniGames("forest", "hforest", "forest_settings.json", &settings);
        GlobalMiniGames::All["forest"] = Forest;
        // The game type "hforest" is the variant, and it is the prefix of each clip name the test
        // expects.
        const auto section
            = engine::json::FromText<ServerForest>(R"({"id": "h1", "Data": {"game_type": "hforest"}})").value();
        Forest->Update(&section);
    }
    ~ForestSoundsTest() override
    {
        // These are globals that would outlive the test. This body runs before the base
        // destructor, so the scene is still there when they are cleared.
        GlobalMiniGames::All.clear();
        Game::Static.reset();
    }

    // Initialised before the constructor body runs, which already registers and updates it.
    std::shared_ptr<GlobalForest> Forest = std::make_shared<GlobalForest>();
};

TEST_F(ForestSoundsTest, EachBoostHasTheVariantsSoundOfItsPlace)
{
    for (const char* name : {"hforest_secateurs", "hforest_lawn-mower", "hforest_spray", "hforest"}) {
        AddClip(name, 0.3);
    }
    const CurrentForest& room = *Forest->CurrentForest();
    // Item 11 is boost_1 and plays "hforest_secateurs", 12 is boost_2 and plays
    // "hforest_lawn-mower", 13 is boost_3 and plays "hforest_spray". Item 14 falls back to
    // "hforest". The place decides, not the item's own name: item 11 is called "shears".
    for (int id = 11; id <= 14; ++id) {
        Sound->PlayForestBoost(room, Game::Static->Items->Get(id));
    }
    Frames(3);
    EXPECT_EQ(Starts("hforest_secateurs").size(), 1U);
    EXPECT_EQ(Starts("hforest_lawn-mower").size(), 1U);
    EXPECT_EQ(Starts("hforest_spray").size(), 1U);
    EXPECT_EQ(Starts("hforest").size(), 1U) << "an item that is no boost has the variant's plain sound";
}

} // namespace
