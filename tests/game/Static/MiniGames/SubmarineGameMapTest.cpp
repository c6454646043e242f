// The submarine maps: the opening patterns consumed in order before random
// ones, the bottom patterns, the weighted item draws of the two rows with a
// seeded source, and clones that run apart from the map they came from.

#include "Static/MiniGames/SubmarineGameItemType.h"
#include "Static/MiniGames/SubmarineGameMap.h"
#include "Static/MiniGames/SubmarineMapModel.h"

#include "engine/core/Random.h"
#include "engine/json/Mapper.h"
#include "engine/json/Value.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace {

// Builds a map the way a file entry does, through the mapper and the model. The model is a local
// and dies on return, so the map has to take what it needs during construction and must not keep
// the pointer.
SubmarineGameMap Map(const std::string& json)
{
    auto model = engine::json::FromJson<SubmarineMapModel>(engine::json::Value::parse(json));
    return SubmarineGameMap(&model);
}

// Counts how often each type is drawn. A type that never comes up has no entry, so comparing the
// whole result with a one-entry map also proves that nothing else was drawn.
std::map<std::string, int> Draws(const SubmarineGameMap& map, bool isBottom, bool bonus, int count)
{
    std::map<std::string, int> drawn;
    for (int i = 0; i < count; ++i) {
        // The bonus draw uses the prob_2 weights and the plain draw the prob weights. The row then
        // limits which types of that table take part.
        ++drawn[bonus ? map.GetBonusItemByProbability(isBottom) : map.GetItemByProbability(isBottom)];
    }
    return drawn;
}

// Collects the distinct ids of many draws. The count has to be large against the number of ids:
// with 600 draws from 15 patterns, the chance of missing a given one is about 1 in 10 to the 18th.
std::set<int> Ids(int count, const std::function<int()>& next)
{
    std::set<int> ids;
    for (int i = 0; i < count; ++i) {
        ids.insert(next());
    }
    return ids;
}

class SubmarineGameMapTest : public ::testing::Test {
protected:
    // The fixture is built anew for each test, so each one starts from the same seed and its draws
    // do not depend on which tests ran before.
    SubmarineGameMapTest() { engine::Random::Seed(1234); }
};

// Lists are written with colons, so "5:6" becomes the two patterns 5 and 6. A default map has no
// opening patterns but 15 cycle patterns, which means it can be played without a patterns key.
TEST_F(SubmarineGameMapTest, AModelSetsItsFieldsOverTheDefaults)
{
    auto map = Map(R"({"id": 4, "tutor": 1, "fuel": 3, "patterns": "5:6", "bottom_patterns": "2"})");
    EXPECT_EQ(map.Id, 4);
    EXPECT_TRUE(map.IsTutor);
    EXPECT_EQ(map.FuelNeed, 3);
    EXPECT_EQ(map.CyclePatterns(), (std::vector<std::int32_t>{5, 6}));
    EXPECT_EQ(map.BottomPatterns(), (std::vector<std::int32_t>{2}));

    SubmarineGameMap plain;
    EXPECT_FALSE(plain.IsTutor);
    EXPECT_EQ(plain.FuelNeed, 0);
    EXPECT_TRUE(plain.StartPatterns().empty());
    EXPECT_EQ(plain.CyclePatterns().size(), 15U);
    EXPECT_FALSE(Map(R"({"tutor": 0})").IsTutor);
}

// GetMiddlePatternId changes the map: each call uses up one opening pattern, and random drawing
// starts when they run out.
TEST_F(SubmarineGameMapTest, TheOpeningPatternsComeFirstInOrderThenRandomOnes)
{
    auto map = Map(R"({"id": 1, "seq": "3:1:2"})");
    EXPECT_EQ(map.GetMiddlePatternId(), 3);
    EXPECT_EQ(map.GetMiddlePatternId(), 1);
    EXPECT_EQ(map.GetMiddlePatternId(), 2);
    // The three opening patterns are gone by now. Fifteen distinct ids with 1 as the lowest and 15
    // as the highest can be just the full range 1 to 15.
    auto random = Ids(600, [&map] { return map.GetMiddlePatternId(); });
    EXPECT_EQ(random.size(), 15U);
    EXPECT_EQ(*random.begin(), 1);
    EXPECT_EQ(*random.rbegin(), 15);

    // No enabled middle pattern leaves nothing to draw.
    map.SetCyclePatterns(std::nullopt);
    EXPECT_EQ(map.GetMiddlePatternId(), 0);
    EXPECT_EQ(map.GetRandomPattern(), 0);
}

// A map without bottom patterns and one with an empty list behave alike: both fall back to 1, 2
// and 3. This differs from the middle row, where no enabled pattern gives 0.
TEST_F(SubmarineGameMapTest, BottomPatternsComeFromTheEnabledOnesOrAnyOfTheThree)
{
    auto map = Map(R"({"id": 1})");
    EXPECT_EQ(Ids(300, [&map] { return map.GetBottomPatternId(); }), (std::set<int>{1, 2, 3}));
    map.SetBottomPatterns(std::vector<std::int32_t>{});
    EXPECT_EQ(Ids(300, [&map] { return map.GetBottomPatternId(); }), (std::set<int>{1, 2, 3}));
    // An enabled pattern is taken as given, even outside the usual 1 to 3.
    map.SetBottomPatterns(std::vector<std::int32_t>{7});
    EXPECT_EQ(map.GetBottomPatternId(), 7);
}

// Types that do not belong to the row are dropped before the weights are summed, so they take no
// share of the draws.
TEST_F(SubmarineGameMapTest, ItemsAreDrawnByWeightFromTheTypesOfTheirRow)
{
    // In the middle row coin and battery add up to 4, so battery gets 3/4. Were the 5 of rand
    // counted too, it would get 3/9. The tolerance of 0.03 is over four standard deviations for
    // 4000 draws.
    auto map = Map(R"({"id": 1, "prob": {"coin": 1, "battery": 3, "rand": 5},
        "prob_2": {"fish": 1, "geyser": 1}})");
    auto middle = Draws(map, false, false, 4000);
    EXPECT_EQ(middle.size(), 2U) << "\"rand\" is no type to draw";
    EXPECT_NEAR(middle["battery"] / 4000.0, 0.75, 0.03);
    EXPECT_EQ(Draws(map, true, false, 200), (std::map<std::string, int>{{"coin", 200}}))
        << "a battery is never drawn for the bottom row";
    // The same prob_2 table gives a different sure result for each row, since fish belongs to the
    // middle and geyser to the bottom.
    EXPECT_EQ(Draws(map, false, true, 200), (std::map<std::string, int>{{"fish", 200}}));
    EXPECT_EQ(Draws(map, true, true, 200), (std::map<std::string, int>{{"geyser", 200}}));

    // Weights all 0: the first running total already reaches the draw.
    auto zero = Map(R"({"prob": {"part_2": 0, "coin": 0, "bonus": 0}})");
    EXPECT_EQ(Draws(zero, false, false, 50), (std::map<std::string, int>{{"part_2", 50}}));
    // A row without any of its types draws a coin.
    auto noBottom = Map(R"({"prob": {"battery": 2, "fish": 1}})");
    EXPECT_EQ(Draws(noBottom, true, false, 50), (std::map<std::string, int>{{"coin", 50}}));

    // A map built without a model has no weights at all, and both kinds of draw still return a
    // coin, so callers always get a type they can use.
    SubmarineGameMap plain;
    EXPECT_EQ(Draws(plain, false, false, 50), (std::map<std::string, int>{{"coin", 50}}));
    EXPECT_EQ(Draws(plain, true, true, 50), (std::map<std::string, int>{{"coin", 50}}));
}

// Each run plays on its own clone, because drawing uses up the opening patterns. The first clone
// goes through 4 and 5, and the second still starts at 4.
TEST_F(SubmarineGameMapTest, ClonesConsumeTheirOpeningPatternsApart)
{
    auto map = Map(R"({"id": 9, "tutor": 1, "fuel": 2, "seq": "4:5", "bottom_patterns": "3",
        "prob": {"battery": 1}, "prob_2": {"boost": 1}})");
    auto first = map.Clone();
    auto second = map.Clone();
    EXPECT_EQ(first->GetMiddlePatternId(), 4);
    EXPECT_EQ(first->GetMiddlePatternId(), 5);
    EXPECT_EQ(second->GetMiddlePatternId(), 4);
    EXPECT_EQ(map.StartPatterns(), (std::vector<std::int32_t>{4, 5}));

    EXPECT_EQ(second->Id, 9);
    EXPECT_TRUE(second->IsTutor);
    EXPECT_EQ(second->FuelNeed, 2);
    EXPECT_EQ(second->GetBottomPatternId(), 3);
    EXPECT_EQ(second->GetItemByProbability(false), "battery") << "the tables come along";
    EXPECT_EQ(second->GetBonusItemByProbability(false), "boost");
    // Replacing the list on a clone must not reach the source map, which keeps its 15 defaults.
    second->SetCyclePatterns(std::vector<std::int32_t>{8});
    EXPECT_EQ(map.CyclePatterns().size(), 15U);
}

// These checks decide which weights count in a draw. A type that is in neither row, such as rand,
// cannot be drawn whatever its weight, and names are compared with case, so Coin is unknown.
TEST(SubmarineGameItemTypeTest, TypesBelongToTheirRowsAndKinds)
{
    struct Case {
        const char* Type;
        bool Middle, Bottom, Part, Bonus;
    };
    const Case cases[] = {{"coin", true, true, false, false}, {"battery", true, false, false, false},
        {"geyser", false, true, false, false}, {"part_3", true, true, true, false},
        {"big_bonus", true, true, false, true}, {"bonus", true, true, false, true},
        {"rand", false, false, false, false}, {"Coin", false, false, false, false}};
    for (const auto& c : cases) {
        EXPECT_EQ(SubmarineGameItemType::IsMiddleType(c.Type), c.Middle) << c.Type;
        EXPECT_EQ(SubmarineGameItemType::IsBottomType(c.Type), c.Bottom) << c.Type;
        EXPECT_EQ(SubmarineGameItemType::IsPart(c.Type), c.Part) << c.Type;
        EXPECT_EQ(SubmarineGameItemType::IsBonus(c.Type), c.Bonus) << c.Type;
    }
}

} // namespace
