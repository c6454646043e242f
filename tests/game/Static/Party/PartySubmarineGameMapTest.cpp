// The party submarine's maps: middle patterns rotating after the opening
// sequence, no bottom pattern without a list, the two ingredient lists, the
// ingredient weight growing with the distance up to the map's cap, and the
// copy a run plays.

#include "Static/MiniGames/SubmarineMapModel.h"
#include "Static/Party/PartySubmarineGameConfig.h"
#include "Static/Party/PartySubmarineGameMap.h"
#include "Static/Party/PartySubmarineGameMaps.h"

#include "engine/core/Random.h"
#include "engine/json/Mapper.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace {

class PartySubmarineGameMapTest : public testing::Test {
protected:
    // Builds a map straight from model text. A text that fails to parse is recorded as a failure
    // and passed on as a null model. The record is local, so the map has to take what it needs
    // from the pointer while it is being constructed.
    std::shared_ptr<PartySubmarineGameMap> Map(const std::string& model) const
    {
        const auto record = engine::json::FromText<SubmarineMapModel>(model);
        EXPECT_TRUE(record.has_value()) << model;
        return std::make_shared<PartySubmarineGameMap>(record ? &*record : nullptr, Config);
    }

    // One default config shared by the maps and tables of a test; the growth rate expected of the
    // ingredient weight comes with it.
    std::shared_ptr<PartySubmarineGameConfig> Config = std::make_shared<PartySubmarineGameConfig>();
};

TEST_F(PartySubmarineGameMapTest, MiddlePatternsRotateInOrderAfterTheOpeningSequence)
{
    // The opening ids 4 and 9 play once, then 1:2:3 goes round; seven draws are enough to see the
    // list wrap at the sixth.
    const auto map = Map(R"({"id": 1, "seq": "4:9", "patterns": "1:2:3"})");
    std::vector<int> ids;
    for (int i = 0; i < 7; ++i) {
        ids.push_back(map->GetMiddlePatternId());
    }
    EXPECT_EQ(ids, (std::vector<int>{4, 9, 1, 2, 3, 1, 2}));

    // The opening sequence is used up by now, so clearing the cycle leaves nothing to draw.
    map->SetCyclePatterns(std::nullopt);
    EXPECT_EQ(map->GetMiddlePatternId(), 0) << "no enabled pattern";
}

TEST_F(PartySubmarineGameMapTest, BottomPatternsComeOnlyFromTheEnabledList)
{
    // Seeding makes a failing run repeatable; the check accepts either id and does not depend on
    // the order drawn.
    engine::Random::Seed(7);
    const auto map = Map(R"({"id": 1, "bottom_patterns": "5:6"})");
    for (int i = 0; i < 20; ++i) {
        const int id = map->GetBottomPatternId();
        EXPECT_TRUE(id == 5 || id == 6) << id;
    }
    // A missing bottom list gives -1, unlike the 0 that stands for no middle pattern.
    map->SetBottomPatterns(std::nullopt);
    EXPECT_EQ(map->GetBottomPatternId(), -1);
}

TEST_F(PartySubmarineGameMapTest, IngredientsComeFromTheStartListThenCycle)
{
    const auto map = Map(R"({"id": 1})");
    EXPECT_EQ(map->StartIngredients(), (std::vector<int>{3094}));
    // An empty list and a missing one are both ignored, so the defaults 3094 and 3098 stay in
    // place.
    map->SetStartIngredients(std::vector<int>{});
    map->SetCycleIngredients(std::nullopt);
    EXPECT_EQ(map->StartIngredients(), (std::vector<int>{3094})) << "an empty array changes nothing";
    EXPECT_EQ(map->CycleIngredients(), (std::vector<int>{3098}));

    map->SetStartIngredients(std::vector<int>{11, 12});
    map->SetCycleIngredients(std::vector<int>{5, 6});
    std::vector<int> ids;
    // Six draws use up the start list once (11, 12) and go through the cycle list twice (5, 6, 5,
    // 6).
    for (int i = 0; i < 6; ++i) {
        ids.push_back(map->GetNextIngredientId());
    }
    EXPECT_EQ(ids, (std::vector<int>{11, 12, 5, 6, 5, 6}));
}

TEST_F(PartySubmarineGameMapTest, TheIngredientWeightGrowsWithTheDistanceUpToTheCap)
{
    using Table = PartySubmarineGameMap::PartySubmarineGameMapItemProbability;
    Table table(Config, 0.2F);
    // The weights begin with "coin" alone, so the "ingredient" entry read below is one the draw
    // itself has written.
    auto weights = std::make_shared<SubmarineGameMap::Weights>(SubmarineGameMap::Weights{{"coin", 1.0F}});
    table.SetWeights(weights);
    struct Case {
        int distance;
        float weight;
    };
    // The weight grows by 0.0001 per unit of distance: 1500 gives 0.15 and 2000 reaches the cap of
    // 0.2. Without the cap 90000 would give 9.
    for (const Case c : {Case{0, 0.0F}, Case{1500, 0.15F}, Case{2000, 0.2F}, Case{90000, 0.2F}}) {
        table.GetItemByProbability(false, c.distance);
        EXPECT_NEAR(weights->at("ingredient"), c.weight, 1e-6) << c.distance;
    }
    const auto copy = table.Clone();
    // Zeroing the entry first proves that the copy writes it: 1000 * 0.0001 puts 0.1 back into the
    // same table. The bottom flag is true here, so the weight is updated for bottom rows as well.
    weights->at("ingredient") = 0.0F;
    dynamic_cast<Table&>(*copy).GetItemByProbability(true, 1000);
    EXPECT_NEAR(weights->at("ingredient"), 0.1F, 1e-6) << "a copy writes into the weights it shares";
}

TEST_F(PartySubmarineGameMapTest, IngredientsAreDrawnOnlyOnceTheRunHasGoneSomeWay)
{
    engine::Random::Seed(3);
    // With "coin" at 0 every draw tells whether "ingredient" had weight.
    const auto map = Map(R"({"id": 1, "prob": {"coin": 0, "ingredient": 0.2}})");
    // Drawing from the clone rather than the map shows that the cap of 0.2 read from "prob" is
    // carried over.
    const auto copy = std::dynamic_pointer_cast<PartySubmarineGameMap>(map->Clone());
    ASSERT_NE(copy, nullptr);
    for (int i = 0; i < 10; ++i) {
        // At distance 0 both weights are 0, and the draw falls back on "coin".
        EXPECT_EQ(copy->GetItemByProbability(false, 0), "coin");
        // At 1500 the ingredient weighs 0.15 against 0 for the coin, which makes the result
        // certain whatever the random number.
        EXPECT_EQ(copy->GetItemByProbability(false, 1500), "ingredient") << "the copy draws with the map's cap";
        EXPECT_EQ(copy->GetItemByProbability(true, 1500), "coin") << "bottom rows never draw ingredients";
    }
}

TEST_F(PartySubmarineGameMapTest, AMapWithoutWeightsDrawsCoins)
{
    const auto map = Map(R"({"id": 1})");
    for (const bool bottom : {false, true}) {
        // 3000 is far enough for a full ingredient weight, yet a model without "prob" still gives
        // coins in both kinds of row.
        EXPECT_EQ(map->GetItemByProbability(bottom, 3000), "coin");
        EXPECT_EQ(map->GetBonusItemByProbability(bottom, 3000), "coin");
    }
}

TEST_F(PartySubmarineGameMapTest, TheRunsCopyConsumesOnlyItsOwnLists)
{
    const auto map = Map(R"({"id": 7, "tutor": 1, "fuel": 3, "seq": "4", "patterns": "1:2", "bottom_patterns": "2"})");
    auto copy = std::dynamic_pointer_cast<PartySubmarineGameMap>(map->Clone());
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->Id, 7);
    EXPECT_TRUE(copy->IsTutor);
    EXPECT_EQ(copy->FuelNeed, 3);
    // The first draw uses up the copy's opening 4 and the second moves its cycle on; the map's own
    // lists, checked next, must still be whole for the following run.
    EXPECT_EQ(copy->GetMiddlePatternId(), 4);
    EXPECT_EQ(copy->GetMiddlePatternId(), 1);
    EXPECT_EQ(map->StartPatterns(), (std::vector<int>{4}));
    EXPECT_EQ(map->CyclePatterns(), (std::vector<int>{1, 2}));

    // The outer keys 1 and 2 are not the ids: both models say id 3, so they compete for one entry
    // and nothing is found under 1.
    const auto maps = PartySubmarineGameMaps(*engine::json::FromText<engine::json::OrderedMap<int, SubmarineMapModel>>(
                                                 R"({"1": {"id": 3, "fuel": 1}, "2": {"id": 3, "fuel": 2}})"),
        Config);
    ASSERT_NE(maps.GetById(3), nullptr);
    EXPECT_EQ(maps.GetById(3)->FuelNeed, 2) << "the later model with the same id";
    EXPECT_EQ(maps.GetById(1), nullptr);
}

} // namespace
