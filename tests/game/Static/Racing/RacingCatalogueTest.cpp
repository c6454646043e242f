// The racing catalogue: league threshold sets by number of participants, the
// lookups by score, the speed-up price, the levels tied to their properties
// after every merge, and the clothes of race animals.

#include "game/Static/CatalogueFixture.h"

#include "Game.h"
#include "Static/Racing/AnimalAnimationTypes.h"
#include "Static/Racing/AnimalsData.h"
#include "Static/Racing/RacingData.h"
#include "Static/Racing/SportTypes.h"
#include "Static/Settings.h"
#include "Static/StaticData.h"
#include "User/GameChecks.h"

#include <gtest/gtest.h>

#include <climits>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace {

// Builds the JSON for a league's thresholds: as many sets as asked for, the i-th holding one
// threshold whose count is i. Sets(2) gives [[{"cnt": 1}], [{"cnt": 2}]], so the count found in a
// set tells which set was chosen.
std::string Sets(int count)
{
    std::string sets;
    for (int i = 1; i <= count; ++i) {
        sets += (i == 1 ? "[{\"cnt\": " : ", [{\"cnt\": ") + std::to_string(i) + "}]";
    }
    return "[" + sets + "]";
}

class RacingCatalogueTest : public test::CatalogueFixture {
protected:
    // Both helpers dereference the lookup directly, so a test may ask only for ids it has loaded.
    static const RacingLeague& League(int id) { return *Game::Static->RacingData->Get(id); }
    static AnimalData& Animal(int id) { return *Game::Static->AnimalsData->Get(id); }
};

TEST_F(RacingCatalogueTest, ARaceUsesTheSetOfItsSizeUpToTheThirtieth)
{
    Load({{"races_leagues.json", R"({"1": {"id": 1, "thresholds": [[{"cnt": 1}], [{"cnt": 2}], [{"cnt": 3}]]},
        "2": {"id": 2, "thresholds": )" + Sets(31) + "}}"}});
    struct Case {
        int League;
        int Participants;
        std::optional<int> FirstCount;
    };
    // Participants are counted from 1 and 0 is taken as 1. A size beyond the sets a league has
    // gives null, as with 4 in league 1. From 30 up the thirtieth set is used, even though league
    // 2 has a thirty-first.
    const Case cases[] = {{1, 1, 1}, {1, 3, 3}, {1, 4, std::nullopt}, {1, 0, 1}, {2, 30, 30}, {2, 31, 30}, {2, 45, 30}};
    for (const auto& c : cases) {
        const auto* set = League(c.League).GetThresholdsByUsersCount(c.Participants);
        // Presence is compared first and fatally, so the count is read only when both the set and
        // the expected value exist.
        ASSERT_EQ(set != nullptr, c.FirstCount.has_value()) << c.League << "/" << c.Participants;
        if (set != nullptr) {
            EXPECT_EQ(set->All.front().Count, *c.FirstCount) << c.League << "/" << c.Participants;
        }
    }
}

TEST_F(RacingCatalogueTest, ThresholdsAreNumberedAndFoundByScore)
{
    // The cooldown's key begins with a Cyrillic letter; the Latin spelling is another key.
    Load({{"races_leagues.json", R"({"7": {"id": 7, "сooldown": 600, "money2": 5,
        "thresholds": [[{"cnt": 100}, {"cnt": 250}, {"cnt": 500}]]},
        "8": {"id": 8, "cooldown": 600}})"}});
    const auto& set = *League(7).GetThresholdsByUsersCount(1);

    EXPECT_EQ(League(7).CooldownTime, 600);
    EXPECT_EQ(League(8).CooldownTime, 0);
    EXPECT_EQ(set.GetMaxCount(), 500);
    // Indexes start at 1, so 3 is the last of the three thresholds and 0 finds none.
    ASSERT_NE(set.GetThresholdByIndex(3), nullptr);
    EXPECT_EQ(set.GetThresholdByIndex(3)->Count, 500);
    // Each threshold carries the id of its league.
    EXPECT_EQ(set.GetThresholdByIndex(3)->Lid, 7);
    EXPECT_EQ(set.GetThresholdByIndex(0), nullptr);

    struct Case {
        int Score;
        std::optional<int> Next;
        std::optional<int> Previous;
    };
    // Next is the first threshold at or above the score, previous the last one at or below it. A
    // score of 250 meets the second threshold exactly and gives 2 both ways, while 260 lies
    // between 2 and 3. Above 500 there is no next and below 100 no previous.
    const Case cases[] = {{250, 2, 2}, {260, 3, 2}, {600, std::nullopt, 3}, {50, 1, std::nullopt}, {100, 1, 1}};
    // Turns a missing threshold into an empty optional, so that both outcomes compare with the
    // table in one line.
    auto index = [](const RacingThreshold* t) { return t ? std::optional<int>(t->Index) : std::nullopt; };
    for (const auto& c : cases) {
        EXPECT_EQ(index(set.GetNextThresholdByScore(c.Score)), c.Next) << c.Score;
        EXPECT_EQ(index(set.GetPreviousThresholdByScore(c.Score)), c.Previous) << c.Score;
    }
}

TEST_F(RacingCatalogueTest, TheSpeedUpPriceIsTheShareOfTheForcePriceLeftRoundedUp)
{
    struct Case {
        int Time;
        std::optional<int> Force;
        std::int64_t Left;
        int Price;
    };
    // The price is force * left / time, rounded up: 30 * 1800 / 3600 is 15, and a single second
    // left still costs 1. Time left beyond the full duration is not cut down: 3 * 601 / 600 is
    // 3.005, which becomes 4.
    const Case cases[] = {
        {3600, 30, 1800, 15},
        {3600, 30, 1, 1},
        {600, 3, 601, 4},
        {3600, 30, 0, 0},
        {3600, std::nullopt, 1800, 0},
        // An upgrade that takes no time costs nothing to finish, rather than a negative price.
        {0, 30, 1800, 0},
        {0, 30, 0, 0},
        // Past the int range the price holds at the largest int.
        {1, 1000000, 10000000, INT_MAX},
    };
    for (const auto& c : cases) {
        AnimalLevel level;
        level.Time = c.Time;
        // With no price given, ForcePrice keeps its default, and the speed-up costs 0.
        if (c.Force) {
            level.ForcePrice = ItemCount(2, *c.Force);
        }
        EXPECT_EQ(level.GetMoney2ForSpeedUp(c.Left), c.Price) << c.Time << " s, " << c.Left << " s left";
    }
}

TEST_F(RacingCatalogueTest, LevelsAreTiedToTheirPropertiesAgainAfterEveryMerge)
{
    Load({{"race_animals.json", R"({"1": {"id": 1, "#id": "horse",
        "upgrade": [{"levels": [{"val": 1}, {"val": 2}]}, {"levels": [{"val": 5}]}]}})"}});
    // Taken before the second load, to show that the merge works on this same object.
    auto held = Game::Static->AnimalsData->Get(1);

    // The newer file lengthens the first property, changes its second level from 2 to 3 and adds a
    // third property, so the merge meets changed, kept and new entries at once.
    Load({{"race_animals.json", R"({"1": {"id": 1, "#id": "horse", "upgrade": [
        {"levels": [{"val": 1}, {"val": 3}, {"val": 4}]}, {"levels": [{"val": 5}]}, {"levels": [{"val": 9}]}]}})"}});

    ASSERT_EQ(Game::Static->AnimalsData->Get(1), held);
    ASSERT_EQ(held->Properties.size(), 3u);
    for (int id = 1; id <= 3; ++id) {
        const RacingType* property = held->GetPropertyById(id);
        ASSERT_NE(property, nullptr) << id;
        int number = 0;
        for (const auto& level : property->Levels) {
            // Data must hold the address the property has now, for levels added by the merge as
            // well as for older ones.
            EXPECT_EQ(level.Data, property) << "property " << id;
            // Level numbers follow the position in the list, from 1 without gaps.
            EXPECT_EQ(level.Level, ++number) << "property " << id;
        }
    }
    const RacingType& first = *held->GetPropertyById(1);
    EXPECT_EQ(first.GetLevelById(2)->Value, 3);
    EXPECT_EQ(first.GetLevelById(4), nullptr);
    EXPECT_EQ(first.GetLevelById(0), nullptr);
    EXPECT_EQ(first.MaxLevel()->Value, 4);
    EXPECT_EQ(held->GetPropertyById(4), nullptr);
}

class RaceAnimalClothesTest : public RacingCatalogueTest {
protected:
    // Sets up a horse whose list 1 names three clothes and whose list 2 is empty. The player holds
    // 501 once and 503 twice but not 502, which leaves a gap in the middle of the list.
    RaceAnimalClothesTest()
    {
        Load({{"items.json", R"({"items": {"1": {"id": 1, "#id": "Money1"}}, "race_bonus": {
                "501": {"id": 501, "#id": "hat", "bonus": 5},
                "502": {"id": 502, "#id": "scarf", "bonus": 7},
                "503": {"id": 503, "#id": "boots", "bonus": 11}}})"},
            {"race_types.json", R"({"1": {"id": 1, "#id": "run"}})"},
            {"race_animals.json", R"({"3": {"id": 3, "#id": "horse", "bonus": {"1": [501, 502, 503], "2": []}}})"}});
        // Settings and checks are put in place by hand, as the catalogue files above do not bring
        // them.
        Game::Static->Settings = std::make_shared<Settings>();
        Game::Static->Settings->MANUAL_ON_ANIMAL_CLOTHES = true;
        Game::Checks = std::make_shared<GameChecks>();
        PlayerWith({{501, 1}, {503, 2}});
    }
    // Game::Checks is static and would otherwise outlive this test.
    ~RaceAnimalClothesTest() override { Game::Checks.reset(); }
};

TEST_F(RaceAnimalClothesTest, HeldClothesGiveSkinsCountAndBonus)
{
    const auto& horse = Animal(3);
    using Names = std::vector<std::string>;

    // The second argument lists positions to leave out, counted from 0, while skin names count
    // from 1. Item 503 is at position 2 and gives skin_3, so {2} removes it and {0, 2} leaves just
    // the default skin.
    EXPECT_EQ(horse.GetSkinNames(1, {2}), Names{"skin_1"});
    EXPECT_EQ(horse.GetSkinNames(1, {}), (Names{"skin_1", "skin_3"}));
    EXPECT_EQ(horse.GetSkinNames(1, {0, 2}), Names{"def"});
    EXPECT_EQ(horse.GetSkinNames(2, {}), Names{"def"});
    EXPECT_EQ(horse.GetSkinNames(9, {}), Names{"def"});
    // Counts kinds of clothes, not pieces: the second 503 changes neither this nor the bonus,
    // which is 5 + 11 = 16.
    EXPECT_EQ(horse.GetActiveClothesCount(1), 2);
    EXPECT_EQ(horse.GetActiveClothesBonus(1), 16);
    EXPECT_EQ(horse.GetActiveClothesCount(9), 0);
    EXPECT_EQ(horse.GetActiveClothesBonus(9), 0);

    // With the manual switch turned to off, the default skin is shown although the player still
    // holds the clothes.
    Game::Static->Settings->MANUAL_ON_ANIMAL_CLOTHES = false;
    Game::Static->Settings->MANUAL_OFF_ANIMAL_CLOTHES = true;
    EXPECT_EQ(horse.GetSkinNames(1, {}), Names{"def"});
}

TEST_F(RaceAnimalClothesTest, AnimationPathsJoinTheModelAndTheAnimation)
{
    const auto& horse = Animal(3);

    // The path is "race/", the animal's name, an underscore and the animation in lower case; for a
    // sport type the last part is its own tag, here "run".
    EXPECT_EQ(horse.GetAnimationPath(AnimalAnimationTypes::CANOEING), "race/horse_canoeing");
    EXPECT_EQ(horse.GetAnimationPathBySportType(*Game::Static->SportTypes->Get(1)), "race/horse_run");
}

} // namespace
