/*
 * Tests player levels: their drops and order speed-up prices, the entities they announce, and the
 * table of limits per level. Level records hold ids and nested order data, and resolve drops and
 * entities through Game::Static when asked. GameLevelsTest works on two levels, one with full data
 * and one with gaps, and AddedEntitiesTest replaces them with levels 1, 9 and 10 plus a set of
 * entities. The announced list compares a level with the one before it, so the gaps between ids
 * matter. UserLevels is built straight from JSON, apart from the catalogue.
 */
#include "game/Static/CatalogueFixture.h"

#include "Static/Drops/Drops.h"
#include "Static/Entities/Entities.h"
#include "Static/GameLevels/GameLevels.h"
#include "Static/GameLevels/UserLevels.h"
#include "Static/Settings.h"
#include "User/UserData.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace {

class GameLevelsTest : public test::CatalogueFixture {
protected:
    GameLevelsTest()
    {
        // Level 1 has a valid drop and both kinds of order data. Level 2 points to drop 8, which
        // is not in drops.json, and has an empty price list and no train data, so its getters must
        // cope with each gap.
        Load({{"drops.json", R"({"4": {"it": {"1": "items:1"}, "cnt": {"1": 50}}})"},
            {"levels.json", R"({
                "1": {"id": 1, "exp": 0, "k": 1.5, "drop1": 4,
                      "carorderdata": {"deltm": 3600, "in_it": [{"id": 2, "cnt": 3}, {"id": 1, "cnt": 9}],
                                       "time_order_pause": 1800, "time_order_speedup_m2": 5},
                      "trainorderdata": {"idle_tm": 7200, "in_it": [{"id": 2, "cnt": 4}]}},
                "2": {"id": 2, "exp": 40, "drop1": 8, "carorderdata": {"deltm": 60, "in_it": []}}})"}});
    }
};

TEST_F(GameLevelsTest, ALevelGivesItsDropAndItsSpeedUpPrices)
{
    auto level = Game::Static->GameLevels->Get(1);
    ASSERT_NE(level, nullptr);

    EXPECT_EQ(level->Exp, 0);
    EXPECT_FLOAT_EQ(level->Money1BankKoef, 1.5f);
    EXPECT_EQ(level->GetDrop(), Game::Static->Drops->Get(4));
    EXPECT_EQ(level->CarOrderForceTime(), 3600);
    // The price list also holds nine of item 1, but the first entry is the one used.
    EXPECT_EQ(level->CarOrderForce(), ItemCount(2, 3));
    EXPECT_EQ(level->CarOrderForceTimeOrderLimit(), 1800);
    EXPECT_EQ(level->CarOrderForceOrderLimit(), 5);
    EXPECT_EQ(level->TrainOrderForceTime(), 7200);
    EXPECT_EQ(level->TrainOrderForde(), ItemCount(2, 4));
}

TEST_F(GameLevelsTest, ALevelWithoutOrderDataHasNoSpeedUpPrices)
{
    auto level = Game::Static->GameLevels->Get(2);
    ASSERT_NE(level, nullptr);

    EXPECT_EQ(level->GetDrop(), nullptr) << "drop 8 does not exist";
    EXPECT_EQ(level->CarOrderForceTime(), 60);
    EXPECT_EQ(level->CarOrderForce(), std::nullopt) << "an empty price list";
    EXPECT_EQ(level->TrainOrderForceTime(), std::nullopt);
    EXPECT_EQ(level->TrainOrderForde(), std::nullopt);
    EXPECT_EQ(Game::Static->GameLevels->Get(0), nullptr);
}

TEST_F(GameLevelsTest, ANewerCopyMergesTheOrderDataMemberByMember)
{
    auto level = Game::Static->GameLevels->Get(1);
    // The new copy has carorderdata without the pause, and no trainorderdata at all. These are
    // handled differently: an object that is present has its absent members reset, so 1800 becomes
    // 0, while an object that is absent leaves the held one alone, so 7200 stays.
    Load({{"levels.json", R"({"1": {"id": 1, "exp": 5, "carorderdata": {"deltm": 100, "in_it": [{"id": 2, "cnt": 1}]}}})"}});

    EXPECT_EQ(Game::Static->GameLevels->Get(1), level) << "the record keeps its identity";
    EXPECT_EQ(level->Exp, 5);
    EXPECT_EQ(level->CarOrderForceTime(), 100);
    EXPECT_EQ(level->CarOrderForce(), ItemCount(2, 1));
    EXPECT_EQ(level->CarOrderForceTimeOrderLimit(), 0) << "every member of the order data is rewritten";
    EXPECT_EQ(level->TrainOrderForceTime(), 7200) << "absent order data keeps the old";
    EXPECT_EQ(Game::Static->GameLevels->Get(2), nullptr) << "a level missing from the newer copy goes";
}

// Allowed counts by player level: the mill grows from 2 to 3 at level 10,
// the silo stays at 3, a bench grows but no bookmark sells it.
class AddedEntitiesTest : public test::CatalogueFixture {
protected:
    AddedEntitiesTest()
    {
        // Level 10 is compared with level 9, the previous record, not with a level 8 or a missing
        // one. The academy has no entry before 10 and counts as 0 at 9, hence 0->1. The path would
        // grow in the same way, so its absence from the result comes from its kind.
        Load({{"levels.json", R"({"1": {"id": 1}, "9": {"id": 9}, "10": {"id": 10}})"},
            {"entity.json", R"({
                "production": {"300": {"id": 300, "#id": "Mill", "ulevel": {"1": 1, "9": 2, "10": 3}},
                               "700": {"id": 700, "#id": "Mine"}},
                "silo": {"320": {"id": 320, "#id": "Silo", "ulevel": {"1": 3}}},
                "decor": {"400": {"id": 400, "#id": "bench", "ulevel": {"9": 1, "10": 2}}},
                "road": {"410": {"id": 410, "#id": "path", "ulevel": {"10": 5}}},
                "academy": {"500": {"id": 500, "#id": "academy", "ulevel": {"10": 1}}},
                "museum": {"600": {"id": 600, "#id": "Museum", "ulevel": {"10": 1}}}})"}});
        Game::User = std::make_shared<UserData>();
    }

    // Turns the announced entries into text such as "Mill 2->3", so that one comparison covers
    // entity, counts and order. The level must exist, as the result of Get is used unchecked.
    static std::vector<std::string> Added(int level)
    {
        std::vector<std::string> added;
        for (const auto& entry : Game::Static->GameLevels->Get(level)->GetAddedEntitiesCount()) {
            added.push_back(entry.Entity->ModelId + " " + std::to_string(entry.PreviousCount) + "->"
                + std::to_string(entry.Count));
        }
        return added;
    }
};

TEST_F(AddedEntitiesTest, ALevelAnnouncesTheEntitiesWhoseAllowedCountGrows)
{
    EXPECT_EQ(Added(10), (std::vector<std::string>{"Mill 2->3", "academy 0->1"}))
        << "the silo keeps its count, decorations and roads need a bookmark, the museum never shows";
    EXPECT_EQ(Added(1), std::vector<std::string>{}) << "the first level has none before it";

    Game::User->Meta2Enabled = true;
    EXPECT_EQ(Added(10), std::vector<std::string>{"Mill 2->3"}) << "the second meta has no academy";
}

TEST_F(AddedEntitiesTest, TheSpecialBuildingsOpenAtTheirSettingsLevel)
{
    Game::Static->Settings = std::make_shared<Settings>();
    Game::Static->Settings->LEVEL_NEED_MINE = 20;
    const Entity& mine = *Game::Static->Entities->Get(700);
    Entity lowerCaseMine;
    lowerCaseMine.ModelId = "mine";
    const Entity& mill = *Game::Static->Entities->Get(300);

    struct Case {
        const Entity* Tried;
        int Level;
        bool Expected;
    };
    // With a level of -1 the answer depends on the entity alone. With a real level the setting of
    // 20 counts too: 20 passes and 19 does not. The name must match in case, so "mine" is refused
    // where "Mine" is accepted.
    const Case cases[] = {
        {&mine, -1, true},
        {&mine, 20, true},
        {&mine, 19, false},
        {&lowerCaseMine, -1, false},
        {&mill, -1, false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(GameLevel::IsSpecialEntity(*c.Tried, c.Level), c.Expected) << c.Tried->ModelId << " at " << c.Level;
    }
    // Removing the settings shows that the -1 query does not need them, while the mine itself
    // stays in the entity catalogue.
    Game::Static->Settings.reset();
    EXPECT_TRUE(GameLevel::IsSpecialEntity(mine, -1)) << "whatever the settings say";
}

TEST_F(AddedEntitiesTest, TheLimitsTableFindsTheNextLevelThatLetsThePlayerAddAnEntity)
{
    const Entity& mill = *Game::Static->Entities->Get(300);
    // Builds a table of three levels in which the mill is allowed 0 at level 1 and is not
    // mentioned at level 2, so the argument decides the outcome. The parsed tree is gone once the
    // lambda returns, so the table must have read what it needs by then.
    const auto levels = [](const char* limitsOfLevelThree) {
        const auto tree = engine::json::Value::parse(std::string(R"({
            "1": {"id": 1, "limit": [{"ent_id": 300, "cnt": 0}]},
            "2": {"id": 2, "limit": [{"ent_id": 320, "cnt": 4}]},
            "3": {"id": 3, "limit": )") + limitsOfLevelThree + "}}");
        return UserLevels(&tree);
    };

    // Going on from level 1, the search passes level 2, which lists just entity 320, and stops at
    // 3, where the mill's limit is 2. The second entry of 7 is not added to it.
    const UserLevels growing = levels(R"([{"ent_id": 300, "cnt": 2}, {"ent_id": 300, "cnt": 7}])");
    EXPECT_TRUE(growing.HasLimitForEntity(mill));
    EXPECT_EQ(growing.Get(3)->GetEntityAddLimit(mill), 2) << "the first limit of the entity counts";
    EXPECT_EQ(growing.GetNextAddingEntityLevel(mill, *growing.Get(1)), growing.Get(3));
    EXPECT_EQ(growing.GetNextAddingEntityLevel(mill, *growing.Get(3)), nullptr) << "the ids run out";

    // The mill has entries at levels 1 and 3, but both are 0, so it does not count as having a
    // limit.
    const UserLevels flat = levels(R"([{"ent_id": 300, "cnt": 0}])");
    EXPECT_FALSE(flat.HasLimitForEntity(mill));
    EXPECT_FALSE(UserLevels().HasLimitForEntity(mill)) << "no level 1";
}

} // namespace
