/*
 * Checks the generic id-keyed catalogue through Areas and its variant with text codes through
 * Item. Catalogues are built directly from a parsed JSON tree or from a ready map, without the
 * global game state. Lookups of unknown keys answer null quietly, whereas a tree that does not
 * convert is logged and thrown.
 */
#include "Static/Areas/Areas.h"
#include "Static/Items/Item.h"
#include "Static/StaticCollectionCode.h"
#include "Static/StaticDataReadException.h"

#include "engine/core/LogRecorder.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using engine::LogLevel;
using engine::test::LogRecorder;
using Json = engine::json::Value;

std::vector<int> Ids(const Areas& areas)
{
    std::vector<int> ids;
    // Walks the map in its own order, which is what the order test relies on.
    for (const auto& [id, area] : *areas.All) {
        ids.push_back(id);
    }
    return ids;
}

TEST(StaticCollectionTest, LooksUpByKeySilentlyAnsweringNothingForUnknownIds)
{
    LogRecorder log;
    Json tree = Json::parse(R"({"1": {"id": 1, "type": 0}, "5": {"id": 5, "type": 1}})");
    Areas areas(&tree);

    ASSERT_NE(areas.Get(5), nullptr);
    EXPECT_TRUE(areas[5]->IsStory());
    // Zero, a negative id and a gap between existing ids are treated alike, and none writes to the
    // log, so callers must check for null themselves.
    for (int unknown : {0, -1, 7}) {
        EXPECT_EQ(areas.Get(unknown), nullptr) << unknown;
    }
    EXPECT_TRUE(log.Lines().empty());
}

TEST(StaticCollectionTest, KeepsTheOrderOfTheFileNotOfTheKeys)
{
    Json tree = Json::parse(R"({"10": {"id": 10}, "2": {"id": 2}, "7": {"id": 7}})");
    // Sorting by number would give 2, 7, 10.
    EXPECT_EQ(Ids(Areas(&tree)), (std::vector<int>{10, 2, 7}));
}

TEST(StaticCollectionTest, LookupByCodeAnswersTheFirstRecordInFileOrderAndIsCaseSensitive)
{
    Json tree = Json::parse(R"({"9": {"id": 9, "#id": "Wheat"}, "3": {"id": 3, "#id": "Wheat"}, "4": {"id": 4, "#id": "Corn"}})");
    StaticCollectionCode<Item> items(&tree);

    ASSERT_NE(items.Get("Wheat"), nullptr);
    // Record 9 precedes 3 in the file, so it wins the shared code despite its higher id.
    EXPECT_EQ(items["Wheat"]->Id, 9);
    EXPECT_EQ(items.Get("Corn"), items.Get(4));
    EXPECT_EQ(items.Get("wheat"), nullptr);
    EXPECT_EQ(items.Get(""), nullptr);
}

TEST(StaticCollectionTest, NoTreeOrNoMapGivesAnEmptyCatalogue)
{
    Json null;
    // The cast spells out that it is the tree that is missing here; the last case passes a missing
    // map. All three still hold a map to dereference, only an empty one.
    EXPECT_TRUE(Areas(static_cast<const Json*>(nullptr)).All->empty());
    EXPECT_TRUE(Areas(&null).All->empty());
    EXPECT_TRUE(Areas(std::shared_ptr<Areas::Map>()).All->empty());
}

TEST(StaticCollectionTest, ACatalogueBuiltFromAMapSharesIt)
{
    auto map = std::make_shared<Areas::Map>();
    Areas areas(map);
    auto area = std::make_shared<Area>();
    // Inserted after the catalogue was built, so it can be found only if the catalogue kept the
    // same map and made no copy.
    map->insert_or_assign(4, area);

    EXPECT_EQ(areas.Get(4), area);
}

TEST(StaticCollectionTest, ATreeThatDoesNotConvertIsLoggedAndThrown)
{
    struct Case {
        const char* Name;
        const char* Tree;
        const char* Where;
    };
    // Where is the path expected in the log: the record's key, followed by the member if one is at
    // fault, as in 1.type. The key 99999999999 is numeric but does not fit a 32-bit int.
    const Case cases[] = {
        {"key that is not a number", R"({"1": {"id": 1}, "farm": {"id": 2}})", "farm"},
        {"key out of range", R"({"99999999999": {"id": 1}})", "99999999999"},
        {"record that is not an object", R"({"1": 5})", "1"},
        {"member of the wrong type", R"({"1": {"id": 1, "type": "story"}})", "1.type"},
        {"root that is not an object", R"([{"id": 1}])", "(root)"},
    };
    for (const auto& c : cases) {
        // A new recorder for each case keeps the counts of one from including the errors of the
        // case before.
        LogRecorder log;
        Json tree = Json::parse(c.Tree);
        EXPECT_THROW(Areas{&tree}, StaticDataReadException) << c.Name;
        EXPECT_EQ(log.Count(LogLevel::Error, "Area parse error"), 1u) << c.Name;
        EXPECT_EQ(log.Count(LogLevel::Error, c.Where), 1u) << c.Name;
    }
}

} // namespace
