/*
 * Checks three answers that carry data files and texts: translations, the catalogue model and JSON
 * files with their check numbers. Besides the values, the tests fix that entries keep the order in
 * which they were sent and that sections left out read as empty.
 */
#include "game/Network/Queries/ServerObjects/RecordTestSupport.h"

#include "Network/Queries/ServerObjects/Data/LocalizationResponse.h"
#include "Network/Queries/ServerObjects/Data/ModelResponse.h"
#include "Network/Queries/ServerObjects/StaticData/GetFilesJSONResponse.h"

#include <gtest/gtest.h>

namespace {

TEST(DataResponsesTest, TranslationsAreReadFromLang)
{
    auto answer = recordtest::ReadClean<LocalizationResponse>(
        R"({"error": "late", "lang": {"btn_ok": "OK", "2nd": "Second"}})");
    EXPECT_EQ(answer.Error, "late");
    ASSERT_EQ(answer.All.size(), 2U);
    // Sorted keys would put "2nd" first, so finding "btn_ok" here shows that the sent order is
    // kept.
    EXPECT_EQ(answer.All.begin()->first, "btn_ok");
    EXPECT_EQ(answer.All.at("2nd"), "Second");
}

TEST(DataResponsesTest, TheCatalogueIsKeyedByMemberNames)
{
    auto answer = recordtest::ReadClean<ModelResponse>(R"({
        "Items": {"7": {"id": 7, "model": "Corn"}, "3": {"id": 3}},
        "items": {"9": {}},
        "Contracts": [1, 2],
        "Settings": {"level_need_start_tutor": 4},
        "Collections": {"1": {"name": "shells"}}})");
    // Key names are case-sensitive: entry 9 under the lower-case "items" is not taken in, which
    // leaves 7 and 3.
    ASSERT_EQ(answer.Items.size(), 2U);
    EXPECT_EQ(answer.Items.begin()->first, 7) << "the document's order is kept";
    EXPECT_EQ(answer.Items.at(7)["model"], "Corn");
    EXPECT_EQ(answer.Contracts, (engine::json::Value{1, 2}));
    EXPECT_EQ(answer.Collections.at(1)["name"], "shells");
    EXPECT_TRUE(answer.Entities.empty());
    EXPECT_EQ(answer.Settings.LEVEL_NEED_START_TUTOR, 4);
}

TEST(DataResponsesTest, JsonFileEntriesKeepTheirDataAndNumber)
{
    auto answer = recordtest::ReadClean<GetFilesJSONResponse>(
        R"({"files": {"a.json": {"data": {"k": [1]}, "crc32": 4294967296}, "b.json": {}}})");
    ASSERT_EQ(answer.Files.size(), 2U);
    const auto& fresh = answer.Files.at("a.json");
    ASSERT_TRUE(fresh.Data.has_value());
    EXPECT_EQ((*fresh.Data)["k"][0], 1);
    // This is 2 to the power of 32, one more than an unsigned 32-bit number can hold, so the
    // member must be wider.
    EXPECT_EQ(fresh.Crc32, 4294967296LL);
    EXPECT_FALSE(answer.Files.at("b.json").Data.has_value()) << "the cached copy is current";
}

} // namespace
