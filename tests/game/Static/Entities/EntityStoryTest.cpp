// A story entity as read from a location's "entity" section: which item list
// it asks for, whether it can be removed, where it may stand, and its flags.

#include "game/User/PlayerFixture.h"

#include "Core/BasePrefabs.h"
#include "Game.h"
#include "Static/Entities/EntityStory.h"
#include "Static/Items/Items.h"
#include "User/GameChecks.h"
#include "User/Story/UserStoryEnergy.h"
#include "User/UserItems.h"

#include "engine/json/Mapper.h"
#include "engine/scene/GameObject.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

// Adds the tile table and the checks object to the player fixture, since reading tiles and item
// lists goes through these globals.
class EntityStoryTest : public test::PlayerFixture {
protected:
    EntityStoryTest() : _prefabs(engine::GameObject::Create("BasePrefabs").AddComponent<BasePrefabs>())
    {
        // Tile numbers in a record are matched against this table, so a kind left out here would
        // be unknown to the tests.
        _prefabs.All = {TileBaseType::Unknown, TileBaseType::Ground, TileBaseType::Water, TileBaseType::Sand,
            TileBaseType::Road, TileBaseType::TeleportGround, TileBaseType::CarRoad};
        Game::BasePrefabs = &_prefabs;
        Game::Checks = std::make_shared<GameChecks>();
    }

    ~EntityStoryTest() override
    {
        // Both globals are cleared so that a later test cannot reach this fixture's tile table or
        // checks.
        Game::Checks.reset();
        Game::BasePrefabs = {};
    }

    static EntityStory Read(const std::string& json)
    {
        // A parse failure is recorded as a test failure, and a default entity is returned so that
        // the caller does not read an empty optional.
        auto entity = engine::json::FromText<EntityStory>(json);
        EXPECT_TRUE(entity.has_value()) << json;
        return entity.value_or(EntityStory{});
    }

private:
    BasePrefabs& _prefabs;
};

TEST_F(EntityStoryTest, TheSecondItemListIsAskedForOnceThePlayerHoldsItAll)
{
    const EntityStory single = Read(R"({"id": 5, "in_items": [{"id": 4, "cnt": 2}]})");
    EXPECT_EQ(single.InItems(), (std::vector<ItemCount>{{EGG, 2}}));
    EXPECT_EQ(single.ItemsPriory(), 0);

    const EntityStory two = Read(R"({"id": 6, "in_items": [{"id": 5, "cnt": 2}], "in_items2": [{"id": 4, "cnt": 3}]})");
    EXPECT_EQ(two.ItemsPriory(), 0) << "the second list is not held";
    EXPECT_EQ(two.InItems(), (std::vector<ItemCount>{{SHELL, 2}}));
    // Three eggs meet the second list's demand exactly. The entity is const and is not read again,
    // so InItems must consult the player's items on each call.
    Items().AddItems(*Game::Static->Items->Get(EGG), 3, 1);
    EXPECT_EQ(two.InItems(), (std::vector<ItemCount>{{EGG, 3}}));
    // The value is 2 while the second list is in force and 0 while the first is.
    EXPECT_EQ(two.ItemsPriory(), 2);
}

TEST_F(EntityStoryTest, RemovabilityFollowsTheFlagTheEnergyAndTheItems)
{
    struct Case {
        const char* Json;
        bool Removable;
    };
    // Energy -1 blocks removal only when no items are asked for: adding one egg to the same record
    // makes it removable.
    for (const Case& c : {Case{R"({"not_remove_after": "1"})", false}, Case{R"({"energy": -1})", false},
             Case{R"({"energy": 0})", true}, Case{R"({"energy": -1, "in_items": [{"id": 4, "cnt": 1}]})", true},
             Case{R"({"not_remove_after": true})", true}}) {
        EXPECT_EQ(Read(c.Json).IsRemovable(), c.Removable) << c.Json << " (a JSON true is not the text 1)";
    }
}

TEST_F(EntityStoryTest, AvailableTilesKeepTheKindsTheGameKnows)
{
    EXPECT_EQ(Read("{}").GetAvailableTiles(), (std::vector<TileBaseType>{TileBaseType::Ground}));
    // The unknown number 99 is dropped from the list, not turned into an Unknown tile.
    EXPECT_EQ(Read(R"({"available_tiles": [1, 99, 4]})").GetAvailableTiles(),
        (std::vector<TileBaseType>{TileBaseType::Ground, TileBaseType::Road}));
    const EntityStory flags = Read(R"({"init_contract": "1", "no_content": true, "can_place_bomb": 1})");
    EXPECT_TRUE(flags.InitContract);
    EXPECT_FALSE(flags.NoContent) << "a JSON true reads as false";
    EXPECT_TRUE(flags.CanPlaceDynamite) << "the number 1 writes as the text 1";
}

// Records the windows a check opens.
class OpenedWindows : public GameChecksWindows {
public:
    // Both kinds of window raise the same counter, so a single zero check covers them.
    void OpenBank(BankPage) override { ++Opened; }
    void OpenStoryEnergy() override { ++Opened; }

    int Opened = 0;
};

TEST_F(EntityStoryTest, ReadingTheCurrentListOpensNoWindowWhenTheSecondListIsNotHeld)
{
    const auto windows = std::make_shared<OpenedWindows>();
    // Replaces the fixture's checks with ones that report to the counter, before any entity is
    // read.
    Game::Checks = std::make_shared<GameChecks>(windows);
    Game::User->StoryEnergy = std::make_shared<UserStoryEnergy>(Game::User.get());
    // Each second list asks for something the player lacks, 10 of item 1 or 5 of item 6, so both
    // records fall back to the single egg.
    for (const char* json : {R"({"id": 7, "in_items": [{"id": 4, "cnt": 1}], "in_items2": [{"id": 1, "cnt": 10}]})",
             R"({"id": 8, "in_items": [{"id": 4, "cnt": 1}], "in_items2": [{"id": 6, "cnt": 5}]})"}) {
        const EntityStory entity = Read(json);
        EXPECT_EQ(entity.InItems(), (std::vector<ItemCount>{{EGG, 1}})) << json;
        EXPECT_EQ(entity.ItemsPriory(), 0) << json;
        EXPECT_TRUE(entity.IsRemovable()) << json;
        // Checked after the three getters, so a window opened by one of them would be counted.
        EXPECT_EQ(windows->Opened, 0) << json << ": the map reads this for every object as it loads";
    }
}

} // namespace
