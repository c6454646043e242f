/*
 * Checks a JSON converter that writes an item as its id and reads an id back as the shared item of
 * the loaded catalogue. The fixture loads items 7 and 9, and the mapping of Pass ties the
 * converter to one key. Reads start from a record holding item 9, which tells "set to no item"
 * apart from "left alone".
 */
#include "game/Static/CatalogueFixture.h"

#include "Static/Items/Items.h"
#include "Utils/ItemConverter.h"

#include "engine/json/Mapper.h"
#include "engine/json/RecordCodec.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

struct Pass {
    std::shared_ptr<Item> ThresholdItem;
};

} // namespace

// A specialisation must be declared in a namespace that encloses its template, so the unnamed
// namespace is closed around it. It also has to come before the first use of the codec for Pass.
template <>
struct engine::json::Mapping<Pass> {
    static constexpr auto Fields = std::make_tuple(engine::json::Field("th_it", &Pass::ThresholdItem).With(ItemConverter{}));
};

namespace {

class ItemConverterTest : public test::CatalogueFixture {
protected:
    ItemConverterTest() { Load({{"items.json", R"({"items": {"7": {"id": 7, "#id": "Wood"}, "9": {"id": 9, "#id": "Stone"}}})"}}); }

    // Read over a record that already holds an item, so that a read of no item shows.
    Pass ReadOverStone(const std::string& text, engine::json::Problems& problems)
    {
        Pass pass{Game::Static->Items->Get(9)};
        auto document = engine::json::Parse(text, &problems);
        engine::json::ReadContext context(&problems);
        engine::json::Codec<Pass>::Read(engine::json::Node(*document), pass, context);
        return pass;
    }
};

TEST_F(ItemConverterTest, ReadsTheCatalogueItemOfTheId)
{
    engine::json::Problems problems;
    Pass pass = ReadOverStone(R"({"th_it": 7})", problems);
    EXPECT_EQ(pass.ThresholdItem, Game::Static->Items->Get(7)) << "the catalogue's own record, not a copy";
    EXPECT_TRUE(problems.empty());
}

TEST_F(ItemConverterTest, UnknownIdsAndNullReadAsNoItem)
{
    // Neither 123 nor 0 is in the catalogue. Such ids clear the item without being reported as a
    // problem.
    for (const std::string json : {"123", "0", "null"}) {
        engine::json::Problems problems;
        EXPECT_EQ(ReadOverStone(R"({"th_it": )" + json + "}", problems).ThresholdItem, nullptr) << json;
        EXPECT_TRUE(problems.empty()) << json;
    }
}

TEST_F(ItemConverterTest, WithoutACatalogueEveryIdReadsAsNoItem)
{
    // Fetched before the catalogue goes, and kept alive by this pointer. ReadOverStone is no use
    // here, since it looks item 9 up in the catalogue.
    auto held = Game::Static->Items->Get(9);
    Game::Static.reset();
    engine::json::Problems problems;
    Pass pass{held};
    auto document = engine::json::Parse(R"({"th_it": 7})", &problems);
    engine::json::ReadContext context(&problems);
    engine::json::Codec<Pass>::Read(engine::json::Node(*document), pass, context);
    EXPECT_EQ(pass.ThresholdItem, nullptr);
}

TEST_F(ItemConverterTest, AValueThatIsNoWholeNumberIsReportedAndLeavesTheItem)
{
    // The last value is 2^32 + 7: cut to 32 bits it would pass for id 7.
    for (const std::string json : {R"("7")", "7.5", "[7]", "4294967303"}) {
        engine::json::Problems problems;
        EXPECT_EQ(ReadOverStone(R"({"th_it": )" + json + "}", problems).ThresholdItem, Game::Static->Items->Get(9))
            << json;
        EXPECT_EQ(problems.size(), 1u) << json;
    }
}

TEST_F(ItemConverterTest, WritesTheIdAndNullForNoItem)
{
    EXPECT_EQ(engine::json::ToText(Pass{Game::Static->Items->Get(7)}), R"({"th_it":7})");
    EXPECT_EQ(engine::json::ToText(Pass{}), R"({"th_it":null})");
}

} // namespace
