#include "game/Static/CatalogueFixture.h"

#include "Static/Drops/Drops.h"
#include "Static/GameLevels/GameLevels.h"

#include <gtest/gtest.h>

#include <optional>

namespace {

class GameLevelsTest : public test::CatalogueFixture {
protected:
    GameLevelsTest()
    {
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
    Load({{"levels.json", R"({"1": {"id": 1, "exp": 5, "carorderdata": {"deltm": 100, "in_it": [{"id": 2, "cnt": 1}]}}})"}});

    EXPECT_EQ(Game::Static->GameLevels->Get(1), level) << "the record keeps its identity";
    EXPECT_EQ(level->Exp, 5);
    EXPECT_EQ(level->CarOrderForceTime(), 100);
    EXPECT_EQ(level->CarOrderForce(), ItemCount(2, 1));
    EXPECT_EQ(level->CarOrderForceTimeOrderLimit(), 0) << "every member of the order data is rewritten";
    EXPECT_EQ(level->TrainOrderForceTime(), 7200) << "absent order data keeps the old";
    EXPECT_EQ(Game::Static->GameLevels->Get(2), nullptr) << "a level missing from the newer copy goes";
}

} // namespace
