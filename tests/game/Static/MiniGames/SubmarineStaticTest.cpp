// The submarine record read from its files: the linked, fuel and upgrade
// items looked up in the catalogue, the elements and their levels in order
// with the values derived from them, and what a file at fault leaves behind.

#include "game/Static/CatalogueFixture.h"

#include "Static/Items/Item.h"
#include "Static/MiniGames/SubmarineElement.h"
#include "Static/MiniGames/SubmarineElementLevel.h"
#include "Static/MiniGames/SubmarineGameConfig.h"
#include "Static/MiniGames/SubmarineGameMap.h"
#include "Static/MiniGames/SubmarineGameMaps.h"
#include "Static/MiniGames/SubmarineStatic.h"
#include "Static/StaticDataReadException.h"

#include "engine/json/Value.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace {

using engine::json::Value;

// Turns an item into its id and a null into an empty optional, so an expected table can state "no
// item" next to real ids and a failure prints numbers instead of pointers.
std::optional<int> IdOf(const std::shared_ptr<Item>& item)
{
    return item ? std::optional<int>(item->Id) : std::nullopt;
}

class SubmarineStaticTest : public test::CatalogueFixture {
protected:
    // Loads five items that the record can refer to. Tests that need an unknown item use an id
    // outside 501 to 505.
    SubmarineStaticTest()
    {
        Load({{"items.json", R"({"items": {
            "501": {"id": 501, "#id": "sub_fuel", "type": "Common"},
            "502": {"id": 502, "#id": "sub_coin", "type": "Common"},
            "503": {"id": 503, "#id": "sub_part", "type": "Common"},
            "504": {"id": 504, "#id": "sub_tool", "type": "Common"},
            "505": {"id": 505, "#id": "sub_plan", "type": "Common"}}})"}});
    }

    // Members are built before the constructor's body runs, so the record exists before the items
    // are loaded. It gets its items later, through the Parse calls.
    SubmarineStatic Record;
};

// Keys are deliberately out of numeric order here, 5 before 1 and 2 before 1, which separates file
// order from key order: fuel comes from the entry under 5, and the upgrade items come out as 505,
// 504.
TEST_F(SubmarineStaticTest, SettingsNameTheEventsItemsFromTheCatalogue)
{
    Record.ParseSettings(Value::parse(R"({
        "link_items": {"data": {"coin": {"item": 502}, "part_1": {"item": 503}, "part_2": {"item": 999},
                                "fuel": {"item": 501}}},
        "fuel_item": {"data": {"5": {"item": 501}, "1": {"item": 502}}},
        "upgrade_items": {"data": {"2": {"item": 505}, "1": {"item": 504}}}})"));

    // The fuel row has an entry under link_items, yet the look-up by type gives nothing. The
    // record's fuel comes from the fuel_item section instead.
    struct Case {
        const char* Type;
        std::optional<int> Item;
    };
    // An id the catalogue lacks stores none; an unknown type is no game item.
    const Case cases[] = {{"coin", 502}, {"part_1", 503}, {"part_2", std::nullopt}, {"part_3", std::nullopt},
        {"fuel", std::nullopt}, {"Coin", std::nullopt}};
    for (const auto& c : cases) {
        EXPECT_EQ(IdOf(Record.GetGameItemByType(c.Type)), c.Item) << c.Type;
    }
    EXPECT_EQ(IdOf(Record.FuelItem), 501) << "only the first fuel entry in file order counts";

    // The linked part 503 is missing from the expected list: AllItems leaves the parts out.
    std::vector<std::optional<int>> all;
    for (const auto& item : Record.AllItems()) {
        all.push_back(IdOf(item));
    }
    EXPECT_EQ(all, (std::vector<std::optional<int>>{505, 504, 501, 502})) << "upgrade items in file order, fuel, coin";
}

// Each section, and each key inside config, is applied on its own. The second file has neither
// links nor a scroll value, so the coin 502 and the speed 20 from the first one stay.
TEST_F(SubmarineStaticTest, ALaterSettingsFileOverwritesOnlyWhatItHolds)
{
    Record.ParseSettings(Value::parse(R"({"link_items": {"data": {"coin": {"item": 502}}},
        "config": {"data": {"scroll": {"val": 20}}}})"));
    Record.ParseSettings(Value::parse(R"({"config": {"data": {"battery": {"val": 12}}}})"));
    EXPECT_EQ(IdOf(Record.CoinItem), 502);
    EXPECT_FLOAT_EQ(Record.Config->ScrollSpeed, 20.0F);
    EXPECT_EQ(Record.Config->Battery, 12);
    // UpgradeItems is an optional, so "no such section yet" can be told apart from a section with
    // an empty list.
    EXPECT_FALSE(Record.UpgradeItems.has_value());
    // No fuel was ever read, but its place in the list is kept as a null. Code that walks AllItems
    // has to check each entry.
    EXPECT_EQ(Record.AllItems().size(), 2U) << "no upgrade items yet, then the fuel and the coin";

    // A section that is present must hold data, otherwise reading throws. A root that is not an
    // object is passed over quietly.
    EXPECT_THROW(Record.ParseSettings(Value::parse(R"({"upgrade_items": {}})")), StaticDataReadException);
    EXPECT_NO_THROW(Record.ParseSettings(Value::parse("[]")));
}

// Elements are sorted by their own id and not by the file's key, so the one under 7 with id 3
// comes last. Levels carry no id inside, so their key is their number, and they are sorted by it:
// 3, 1, 2 in the file becomes 1, 2, 3.
TEST_F(SubmarineStaticTest, ElementsAndTheirLevelsAreOrderedByIdWithTheirPrices)
{
    Record.ParseElements(Value::parse(R"({
        "7": {"id": 3, "#id": "Start", "levels": {"1": {"val": 0}}},
        "1": {"id": 1, "#id": "Hull", "level": 1, "levels": {
            "3": {"in_its": {"9": {"id": 504, "cnt": 8}, "2": {"id": 502, "cnt": 40}}, "val": 15},
            "1": {},
            "2": {"in_its": {"1": {"id": 504, "cnt": 3}}, "val": 10}}},
        "2": {"id": 2, "#id": "Screw", "levels": {}}})"));

    ASSERT_EQ(Record.Elements.size(), 3U);
    EXPECT_EQ(Record.Elements[0]->Id, 1);
    EXPECT_EQ(Record.Elements[2]->ModelId, "Start");
    EXPECT_EQ(Record.GetElementById(2)->ModelId, "Screw");
    EXPECT_EQ(Record.GetElementById(9), nullptr);
    EXPECT_EQ(Record.GetElementByModelId("hull"), nullptr) << "model ids compare exactly";

    auto hull = Record.GetElementByModelId(SubmarineElement::BODY);
    ASSERT_NE(hull, nullptr);
    ASSERT_EQ(hull->Levels().size(), 3U);
    EXPECT_EQ(hull->Levels()[0]->LevelId, 1);
    EXPECT_EQ(hull->MaxLevel()->LevelId, 3);
    // The reference stays valid after the temporary pointer from GetLevel is gone, because hull
    // still owns the level.
    const auto& price = hull->GetLevel(3)->InItems;
    ASSERT_EQ(price.size(), 2U);
    EXPECT_EQ(price[0].ItemId, 504) << "prices in file order; their keys mean nothing";
    EXPECT_EQ(price[1].Count, 40);

    struct Case {
        int LevelId;
        float Progress;
        int Percent;
        bool IsMaxed;
    };
    // Progress is the level number over the highest one, so level 2 of 3 gives 2/3. Percent is 100
    // plus val: 10 gives 110, 15 gives 115, and level 1 without a val gives 100.
    const Case cases[] = {{1, 1.0F / 3.0F, 100, false}, {2, 2.0F / 3.0F, 110, false}, {3, 1.0F, 115, true}};
    for (const auto& c : cases) {
        auto level = hull->GetLevel(c.LevelId);
        ASSERT_NE(level, nullptr) << c.LevelId;
        EXPECT_FLOAT_EQ(level->Progress(), c.Progress) << c.LevelId;
        EXPECT_EQ(level->Percent(), c.Percent) << c.LevelId;
        EXPECT_EQ(level->IsMaxed(), c.IsMaxed) << c.LevelId;
        // A level leads back to the very element that lists it, not to a copy, so code holding a
        // level can reach its neighbours and its maximum.
        EXPECT_EQ(level->Element(), hull) << c.LevelId;
    }
    EXPECT_EQ(hull->GetLevel(1)->NextLevel(), hull->GetLevel(2));
    // An empty levels object is accepted and gives an element without levels. Leaving the key out
    // is a fault.
    EXPECT_EQ(Record.GetElementById(2)->MaxLevel(), nullptr) << "no levels, no highest level";
}

// The two readers fail differently. Maps are replaced as a whole after all of them were read,
// while elements are added one by one, so a fault keeps those already built.
TEST_F(SubmarineStaticTest, AFileAtFaultStopsWhereTheFaultIs)
{
    Record.ParseMaps(Value::parse(R"({"1": {"id": 1, "seq": "2:1"}})"));
    // Kept to compare by identity: after the failed read the record must hold this same object,
    // not an equal one.
    auto maps = Record.Maps;
    EXPECT_THROW(Record.ParseMaps(Value::parse(R"({"1": {"id": 1}, "2": {"id": 2, "patterns": "1::3"}})")),
        StaticDataReadException);
    EXPECT_EQ(Record.Maps, maps) << "the maps stay as they were";
    ASSERT_NE(Record.Maps->GetById(1), nullptr);
    // The first map of the faulty file also has id 1 but no seq. Had it got through, this list
    // would be empty.
    EXPECT_EQ(Record.Maps->GetById(1)->StartPatterns(), (std::vector<std::int32_t>{2, 1}));

    // An element without levels cannot be built: the elements before it stay.
    EXPECT_THROW(Record.ParseElements(Value::parse(R"({"1": {"id": 4, "#id": "Hull", "levels": {"1": {}}},
        "2": {"id": 5, "#id": "Screw"}, "3": {"id": 6, "#id": "Start", "levels": {"1": {}}}})")),
        StaticDataReadException);
    // Element 4 was added before the fault at 5, and 6 was never reached.
    ASSERT_EQ(Record.Elements.size(), 1U);
    EXPECT_EQ(Record.Elements[0]->Id, 4);
}

} // namespace
