// The party submarine's catalogue: the settings with the ingredient weights and
// the advert point, the party config and its copy, the elements with their
// mean effects, the presets, the maps, and the show order of collected items.

#include "game/User/PlayerFixture.h"

#include "Network/Queries/ServerObjects/Party/PartySubmarineStatic.h"
#include "Static/Items/Item.h"
#include "Static/Items/ItemCount.h"
#include "Static/MiniGames/SubmarineGameMaps.h"
#include "Static/Party/PartySubmarineElement.h"
#include "Static/Party/PartySubmarineElementLevel.h"
#include "Static/Party/PartySubmarineGameConfig.h"
#include "Static/Party/PartySubmarineGameMap.h"

#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace {

// The seven ids here are the ones the fixture constructor loads into items.json. A test that needs
// another item must add it in both places.
constexpr int SUB_FUEL = 1860;
constexpr int SUB_COIN = 1861;
constexpr int SUB_PART_1 = 1862;
constexpr int SUB_PART_2 = 1863;
constexpr int SUB_PART_3 = 1864;
constexpr int SUB_INGREDIENT_A = 3094;
constexpr int SUB_INGREDIENT_B = 3098;

// GoogleTest builds a new fixture object for each test, so Static begins empty there. Repeated
// parses inside one test do act on the same Static, and several tests below rely on that.
class PartySubmarineStaticTest : public test::PlayerFixture {
protected:
    PartySubmarineStaticTest()
    {
        // Loaded before any settings are parsed, because the links name their items by id and the
        // tests expect Item objects back for them.
        Load({{"items.json", R"({"items": {"1860": {"id": 1860}, "1861": {"id": 1861}, "1862": {"id": 1862},
            "1863": {"id": 1863}, "1864": {"id": 1864}, "3094": {"id": 3094}, "3098": {"id": 3098}}})"}});
    }

    // The ordered JSON type keeps members in the order of the text, while the plain one sorts them
    // by key. The tests on ties and on preset order depend on this.
    static nlohmann::ordered_json Json(const char* text) { return nlohmann::ordered_json::parse(text); }

    void Settings(const char* text) { Static.ParseSettings(Json(text)); }

    // The coin and the three parts are named by type under "link_items", while the fuel has a
    // section of its own. Tests that sort items or look them up by type parse this first.
    static constexpr const char* LINKS = R"({"link_items": {"data": {"coin": {"item": 1861}, "part_1": {"item": 1862},
        "part_2": {"item": 1863}, "part_3": {"item": 1864}}}, "fuel_item": {"data": {"1": {"item": 1860}}}})";

    PartySubmarineStatic Static;
};

TEST_F(PartySubmarineStaticTest, IngredientWeightsKeepDescendingOrderWithTiesInFileOrder)
{
    // Item 8 leads with 0.5. Items 7 and 9 tie at 0.2, so 7 stays ahead because the text names it
    // first.
    Settings(R"({"probability": {"data": {"1": {"item": 7, "val": 0.2}, "2": {"item": 8, "val": 0.5},
        "3": {"item": 9, "val": 0.2}}}})");
    std::vector<int> order;
    for (const auto& entry : Static.IngredientsProbabilities) {
        order.push_back(entry.first);
    }
    EXPECT_EQ(order, (std::vector<int>{8, 7, 9}));

    // Only item 9 is named, and it rises from 0.2 to 0.9. Items 8 and 7 keep 0.5 and 0.2 from the
    // first parse, which makes the order 9, 8, 7.
    Settings(R"({"probability": {"data": {"1": {"item": 9, "val": 0.9}}}})");
    order.clear();
    for (const auto& entry : Static.IngredientsProbabilities) {
        order.push_back(entry.first);
    }
    EXPECT_EQ(order, (std::vector<int>{9, 8, 7})) << "a later file changes one entry per item and reorders";
}

TEST_F(PartySubmarineStaticTest, TheAdvertPointAndTheConfigKeepTheirValuesForMissingKeys)
{
    struct Case {
        const char* settings;
        int adId;
    };
    // The order of the cases matters, since they share one Static. The first two see the initial
    // 0, the third sets 41, and the last must still find 41 because its "adp_id" holds no "val".
    const Case cases[] = {{R"({})", 0}, {R"({"adp_id": {}})", 0}, {R"({"adp_id": {"val": 41}})", 41},
        {R"({"adp_id": {"other": 3}})", 41}};
    for (const Case& c : cases) {
        Settings(c.settings);
        EXPECT_EQ(Static.FuelAdId, c.adId) << c.settings;
    }

    // The count of big bonuses comes as the text "4" and must still be read as a number.
    // "flow_boost" is left out on purpose, so the check below sees the default of 170.
    Settings(R"({"config": {"data": {"scroll": {"val": 20}, "flow_time": {"val": 5}, "big_bonus_count": {"val": "4"},
        "distance_mult": {"val": 0.001}}}})");
    const auto config = Static.PartyConfig();
    ASSERT_NE(config, nullptr);
    EXPECT_FLOAT_EQ(config->ScrollSpeed, 20);
    EXPECT_FLOAT_EQ(config->FlowBoost, 170) << "no \"flow_boost\"";
    EXPECT_FLOAT_EQ(config->FlowTime, 5);
    EXPECT_EQ(config->BigBonusCount, 4);
    EXPECT_FLOAT_EQ(config->DistanceMult, 0.001F);
}

TEST_F(PartySubmarineStaticTest, TheConfigCopyIsAPartyConfigOfItsOwnWithTheDefaultTapStrength)
{
    PartySubmarineGameConfig config;
    config.FlowBoost = 200;
    config.TapStrength = 22;
    config.DefaultTapStrength = 40;
    config.BonusSpeedY = {1, 2};
    // The cast gives null unless the copy really is a party config, so a Clone that made only the
    // base type would stop the test at the assertion.
    const auto clone = std::dynamic_pointer_cast<PartySubmarineGameConfig>(config.Clone());
    ASSERT_NE(clone, nullptr);
    EXPECT_FLOAT_EQ(clone->FlowBoost, 200);
    EXPECT_FLOAT_EQ(clone->TapStrength, 22);
    // The one value that does not follow the source: 40 was set above, yet the copy holds the
    // default 15, while TapStrength keeps its 22.
    EXPECT_FLOAT_EQ(clone->DefaultTapStrength, 15);
    clone->BonusSpeedY.push_back(3);
    EXPECT_EQ(config.BonusSpeedY, (std::vector<int>{1, 2})) << "the lists are copied";
}

TEST_F(PartySubmarineStaticTest, ElementLevelsTakeTheMeanOfTheirValues)
{
    // The outer keys disagree with the ids: "2" holds id 7 and "1" holds id 3. The levels are also
    // out of order, "2" before "1", so neither the place in the file nor the outer key can pass
    // for the expected order.
    Static.ParseElements(Json(R"({"2": {"id": 7, "#id": "Starter", "levels": {"2": {"sub": [10, 20, 25],
            "in_its": {"0": {"id": 1861, "cnt": 30}, "1": {"id": 1862, "cnt": 2}}}, "1": {"sub": [-5, -6]}, "3": {}}},
        "1": {"id": 3, "#id": "Hull", "levels": {"1": {"sub": [4]}}}})"));
    ASSERT_EQ(Static.Elements.size(), 2u);
    EXPECT_EQ(Static.Elements[0]->Id, 3) << "by ascending id";
    const auto element = std::dynamic_pointer_cast<PartySubmarineElement>(Static.Elements[1]);
    ASSERT_NE(element, nullptr);
    const auto first = std::dynamic_pointer_cast<PartySubmarineElementLevel>(element->GetLevel(1));
    ASSERT_NE(first, nullptr);
    // The mean of -5 and -6 is -5.5, which becomes -5; rounding down would give -6.
    EXPECT_EQ(first->Value(), -5) << "truncated toward zero";
    const auto second = first->NextLevel();
    ASSERT_NE(second, nullptr);
    // 10 + 20 + 25 is 55, and a third of that, 18.33, is cut to 18.
    EXPECT_EQ(second->Value(), 18);
    // The percent is the value on top of a base of 100, here 100 + 18.
    EXPECT_EQ(second->Percent(), 118);
    ASSERT_EQ(second->InItems.size(), 2u);
    EXPECT_EQ(second->InItems[0].ItemId, SUB_COIN);
    // Levels are linked by their number, so 2 leads to 3 although the text lists "2", "1", "3".
    const auto third = second->NextLevel();
    ASSERT_NE(third, nullptr);
    // Level "3" is an empty object. It still exists as a level, and its mean over no values must
    // come out as 0.
    EXPECT_EQ(third->Value(), 0) << "no values";
    // The end of the chain shows in two ways that have to agree: no next level, and IsMaxed being
    // true.
    EXPECT_EQ(third->NextLevel(), nullptr);
    EXPECT_TRUE(third->IsMaxed());
}

TEST_F(PartySubmarineStaticTest, TheUpgradeDescriptionKeyFollowsTheModelId)
{
    // Only "Hull" keeps its own name in the key; three other models map to a different stem. A
    // model outside the mapping, such as "Sail", gives the bare "_desc".
    const std::pair<const char*, const char*> cases[] = {{"Hull", "Hull_desc"}, {"Manipulator", "Periscope_desc"},
        {"EngineRoom", "Screw_desc"}, {"Starter", "Start_desc"}, {"Sail", "_desc"}};
    for (const auto& [modelId, key] : cases) {
        PartySubmarineElement element;
        element.ModelId = modelId;
        EXPECT_EQ(element.GetUpgradeDescription(), key) << modelId;
    }
}

TEST_F(PartySubmarineStaticTest, CollectedItemsShowCoinsThenPartsThenTheRestEachByCount)
{
    Settings(LINKS);
    std::vector<ItemCount> list{{SUB_COIN, 5}, {SUB_INGREDIENT_A, 3}, {SUB_PART_2, 1}, {SUB_INGREDIENT_B, 9}, {SUB_PART_1, 4}};
    Static.SortItemCountList(list);
    // The group decides before the count: the coins stay first with 5 although an ingredient has
    // 9. Inside a group the larger count leads, so part 1 with 4 precedes part 2 with 1, and 9
    // precedes 3.
    const std::vector<std::pair<int, int>> expected{
        {SUB_COIN, 5}, {SUB_PART_1, 4}, {SUB_PART_2, 1}, {SUB_INGREDIENT_B, 9}, {SUB_INGREDIENT_A, 3}};
    std::vector<std::pair<int, int>> shown;
    for (const ItemCount& entry : list) {
        shown.emplace_back(entry.ItemId, entry.Count);
    }
    EXPECT_EQ(shown, expected);

    // Two entries of the same item are not merged. Both coin entries stay and are ordered 7, then
    // 2.
    std::vector<ItemCount> twoCoins{{SUB_INGREDIENT_A, 3}, {SUB_COIN, 2}, {SUB_PART_3, 1}, {SUB_COIN, 7}};
    Static.SortItemCountList(twoCoins);
    shown.clear();
    for (const ItemCount& entry : twoCoins) {
        shown.emplace_back(entry.ItemId, entry.Count);
    }
    EXPECT_EQ(shown, (std::vector<std::pair<int, int>>{{SUB_COIN, 7}, {SUB_COIN, 2}, {SUB_PART_3, 1}, {SUB_INGREDIENT_A, 3}}));
}

TEST_F(PartySubmarineStaticTest, SpecialItemsAreKnownByTypeAndById)
{
    Settings(LINKS);
    EXPECT_EQ(Static.GetGameItemByType("part_2")->Id, SUB_PART_2);
    // A type that no link names gives null, so callers have to check the result.
    EXPECT_EQ(Static.GetGameItemByType("battery"), nullptr);
    ASSERT_NE(Static.FuelItem, nullptr);
    const Item& fuel = *Static.FuelItem;
    const Item& part = *Static.GetGameItemByType("part_3");
    EXPECT_TRUE(Static.IsFuelItem(fuel));
    EXPECT_FALSE(Static.IsCoinItem(fuel));
    EXPECT_TRUE(Static.IsToolItem(part));
    // The fuel is a special item but not a tool; of the linked items tried here, only the part
    // counts as one.
    EXPECT_FALSE(Static.IsToolItem(fuel));
}

TEST_F(PartySubmarineStaticTest, PresetsAreAppendedAndMapsBecomePartyMaps)
{
    const auto presets = Json(R"({"regular": {"4": {"trans": [[0, 0], [10, 10]], "coin": [[1, 2]]},
        "2": {"trans": [[0, 0], [10, 10]]}}, "bottom": {"1": {"trans": [[0, 0], [5, 5]]}}})");
    // Parsing the same text twice adds to the lists instead of replacing them: two regular presets
    // a time make 4, one bottom preset a time makes 2.
    Static.ParsePresets(presets);
    Static.ParsePresets(presets);
    ASSERT_EQ(Static.PresetsData.size(), 4u);
    // Preset "4" comes before "2", as in the text, so the numbers are not sorted.
    EXPECT_EQ(Static.PresetsData[0].first, 4);
    EXPECT_EQ(Static.PresetsData[1].first, 2);
    EXPECT_EQ(Static.PresetsData[0].second.at("coin"), (std::vector<std::vector<int>>{{1, 2}}));
    EXPECT_EQ(Static.BottomPresetsData.size(), 2u);

    Static.ParseMaps(Json(R"({"1": {"id": 5, "fuel": 2}})"));
    ASSERT_NE(Static.Maps, nullptr);
    // The map is found by its "id" of 5, not by its key "1". The cast checks that the entry is the
    // party's own kind of map, which carries the fuel need.
    const auto map = std::dynamic_pointer_cast<PartySubmarineGameMap>(Static.Maps->GetById(5));
    ASSERT_NE(map, nullptr);
    EXPECT_EQ(map->FuelNeed, 2);
    // An array in place of an object must leave the maps of the previous parse standing, so id 5
    // can still be found.
    Static.ParseMaps(Json(R"([1, 2])"));
    EXPECT_NE(Static.Maps->GetById(5), nullptr) << "a file that is not an object is ignored";
}

} // namespace
