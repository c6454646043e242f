// The forest record read from its settings file: the seven items by their
// keys, and files that name nothing or only part of the table.

#include "game/Static/CatalogueFixture.h"

#include "Static/Items/Item.h"
#include "Static/MiniGames/ForestStatic.h"

#include "engine/json/Value.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace {

using engine::json::Value;

// An absent item becomes an empty optional, so tests can compare ids without dereferencing a null
// pointer.
std::optional<int> ForestItemId(const std::shared_ptr<Item>& item)
{
    return item ? std::optional<int>(item->Id) : std::nullopt;
}

class ForestStaticTest : public test::CatalogueFixture {
protected:
    ForestStaticTest()
    {
        // The items must be in the catalogue before any settings are parsed, since the settings
        // hold only ids that are resolved against it.
        Load({{"items.json", R"({"items": {
            "601": {"id": 601, "#id": "lollipop", "type": "Common"},
            "602": {"id": 602, "#id": "axe", "type": "Common"},
            "603": {"id": 603, "#id": "saw", "type": "Common"},
            "604": {"id": 604, "#id": "dynamite", "type": "Common"},
            "605": {"id": 605, "#id": "key_a", "type": "Common"},
            "606": {"id": 606, "#id": "key_b", "type": "Common"},
            "607": {"id": 607, "#id": "key_c", "type": "Common"}}})"}});
    }

    // The seven items in the order lollipop, boosts, keys.
    std::vector<std::optional<int>> All() const
    {
        return {ForestItemId(Record.LollipopItem), ForestItemId(Record.Boost1Item), ForestItemId(Record.Boost2Item),
            ForestItemId(Record.Boost3Item), ForestItemId(Record.Key1Item), ForestItemId(Record.Key2Item),
            ForestItemId(Record.Key3Item)};
    }

    static constexpr const char* FULL = R"({"link_items": {"data": {
        "lollipop": {"item": 601}, "boost_1": {"item": 602}, "boost_2": {"item": 603}, "boost_3": {"item": 604},
        "key_1": {"item": 605}, "key_2": {"item": 606}, "key_3": {"item": 607}}}})";

    // Each test runs on a fixture of its own, so every test starts with an unfilled record, and
    // what it parses adds up only within that test.
    ForestStatic Record;
};

TEST_F(ForestStaticTest, TheItemTableNamesEachItemByItsKey)
{
    Record.ParseSettings(Value::parse(FULL));
    EXPECT_EQ(All(), (std::vector<std::optional<int>>{601, 602, 603, 604, 605, 606, 607}));

    struct Case {
        const char* Type;
        std::optional<int> Item;
    };
    // Keys must match exactly, letter case included. An empty key, "Lollipop" and the unknown
    // key_4 all give no item.
    const Case cases[] = {{"key_2", 606}, {"boost_3", 604}, {"", std::nullopt}, {"Lollipop", std::nullopt},
        {"key_4", std::nullopt}};
    for (const auto& c : cases) {
        EXPECT_EQ(ForestItemId(Record.GetGameItemByType(c.Type)), c.Item) << c.Type;
    }
}

TEST_F(ForestStaticTest, AFileWithoutATableChangesNothing)
{
    // The record is filled first so that a wrongly accepted file would have something to
    // overwrite.
    Record.ParseSettings(Value::parse(FULL));
    const auto before = All();
    // Nearly every file names 602, which exists, so reading it by mistake would turn the lollipop
    // from 601 into 602. They fail in different ways: a list or a bare text at the top, no
    // link_items, no data inside it, and a proper table whose keys are unknown.
    const char* files[] = {
        R"([{"link_items": {"data": {"lollipop": {"item": 602}}}}])",
        R"("lollipop")",
        R"({"data": {"lollipop": {"item": 602}}})",
        R"({"link_items": {"lollipop": {"item": 602}}})",
        R"({"link_items": {"data": {"Lollipop": {"item": 602}, "boost": {"item": 602}}}})",
    };
    for (const char* file : files) {
        // All files go into the same record, so a change made by one would also show in the checks
        // after it.
        Record.ParseSettings(Value::parse(file));
        EXPECT_EQ(All(), before) << file;
    }
}

TEST_F(ForestStaticTest, ALaterFileReplacesOnlyTheItemsItNames)
{
    Record.ParseSettings(Value::parse(FULL));
    Record.ParseSettings(Value::parse(R"({"link_items": {"data": {"lollipop": {"item": 602}}}})"));
    // Only the lollipop changes, from 601 to 602. The first boost keeps 602 as well, so two places
    // may name the same item.
    EXPECT_EQ(All(), (std::vector<std::optional<int>>{602, 602, 603, 604, 605, 606, 607}));

    // A key that is named is always replaced: 605 is not kept when the new id can't be found, and
    // the place becomes empty. Keys the file leaves out, such as key_2, keep their item.
    Record.ParseSettings(Value::parse(R"({"link_items": {"data": {"key_1": {"item": 999}}}})"));
    EXPECT_EQ(ForestItemId(Record.Key1Item), std::nullopt) << "an id the catalogue lacks names no item";
    EXPECT_EQ(ForestItemId(Record.Key2Item), 606);
}

} // namespace
