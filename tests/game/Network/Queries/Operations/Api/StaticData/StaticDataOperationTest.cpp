/*
 * Checks how the catalogue command loads its files in one request, answered by one line of JSON
 * per record, and keeps copies on disk with a number for each. Load scripts the lines and returns
 * the records, Line builds a line, SentCrc shows which number the client claimed and ItemsData
 * picks the items out of the first record. The tests follow a copy through its life: stored,
 * reused after a restart, replaced, found corrupt or impossible to write. The last one checks the
 * list of names to ask for.
 */
#include "Network/Queries/Operations/Api/StaticData/StaticDataOperation.h"

#include "Network/Queries/Files/FileLoader.h"
#include "Network/Queries/ServerObjects/StaticData/StaticDataFiles.h"

#include "game/Network/Queries/Files/CacheFolder.h"
#include "game/Network/Queries/QueryManagerFixture.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace {

using Json = engine::json::Value;

const Json Items = Json::parse(R"({"items":{"1":{"id":1,"name":"coins"}}})");
const Json NewItems = Json::parse(R"({"items":{"1":{"id":1,"name":"coins"},"2":{"id":2,"name":"crystals"}}})");
const std::string LoadFailure = "Load file items.json by crc32 failed. Local data is invalid.";

// One answer line carrying one catalogue file.
std::string Line(const std::string& name, const std::optional<Json>& data, std::optional<std::int64_t> crc)
{
    // With neither data nor number the entry stays an empty object, which tells the client that
    // its copy is current.
    Json entry = Json::object();
    if (data) {
        entry["data"] = *data;
    }
    if (crc) {
        entry["crc32"] = *crc;
    }
    Json line;
    line["files"][name] = entry;
    return line.dump();
}

class StaticDataOperationTest : public QueryManagerFixture {
protected:
    // Asks for the catalogue and answers with `lines`; the answer records.
    StaticDataOperation::ResponseList Load(const std::vector<std::string>& lines)
    {
        std::string body;
        for (const auto& line : lines) {
            body += line + "\n";
        }
        _server.Push({200, body});
        std::optional<StaticDataOperation::ResponseList> records;
        auto operation = std::make_shared<StaticDataOperation>(StaticDataFiles::Files("gpg"));
        Manager().RequestWithMultiResponse(operation, false).Then([&](const auto& list) { records = list; });
        EXPECT_TRUE(RunUntil([&] { return records.has_value(); }));
        return records.value_or(StaticDataOperation::ResponseList{});
    }

    // The number sent for a file in the last request.
    std::int64_t SentCrc(const std::string& name)
    {
        const Json sent = SentJson(_server.Requests().back());
        for (const auto& file : sent["files"]) {
            if (file["name"] == name) {
                return file["crc32"].get<std::int64_t>();
            }
        }
        ADD_FAILURE() << name << " was not asked for";
        return -1;
    }

    // Gives a reference into the records, so the list must outlive its use. The shared null value
    // stands in when a step on the way is missing, and is static so that its reference stays
    // valid.
    static const Json& ItemsData(const StaticDataOperation::ResponseList& records)
    {
        static const Json none;
        if (records.empty() || !records.front()->Files.ItemsJson || !records.front()->Files.ItemsJson->Data) {
            return none;
        }
        return *records.front()->Files.ItemsJson->Data;
    }

    CacheFolder _cache;
};

TEST_F(StaticDataOperationTest, FreshCurrentAndChangedCopies)
{
    auto first = Load({Line("items.json", Items, 111)});
    EXPECT_EQ(SentCrc("items.json"), 0);
    EXPECT_EQ(SentCrc("levels.json"), 0);
    EXPECT_TRUE(SentJson(_server.Requests().back())["split"].get<bool>());
    EXPECT_EQ(ItemsData(first), Items);
    EXPECT_EQ(FileLoader::GetCrc("items.json", true), 111);
    EXPECT_EQ(_cache.Read("items.json"), Line("items.json", Items, 111));

    // The number has to survive the restart: 111 is sent again, and the empty entry is filled from
    // the stored copy.
    _cache.Restart();
    auto current = Load({Line("items.json", std::nullopt, std::nullopt)});
    EXPECT_EQ(SentCrc("items.json"), 111);
    EXPECT_EQ(ItemsData(current), Items);

    auto changed = Load({Line("items.json", NewItems, 222)});
    EXPECT_EQ(ItemsData(changed), NewItems);
    // Number and data have to be replaced together, or 222 would be claimed for the old items.
    auto afterChange = Load({Line("items.json", std::nullopt, std::nullopt)});
    EXPECT_EQ(SentCrc("items.json"), 222);
    EXPECT_EQ(ItemsData(afterChange), NewItems);
    EXPECT_TRUE(_screens->Calls.empty());
}

TEST_F(StaticDataOperationTest, ACorruptCopyIsListedForFetchingAgainAndCostsEveryNumber)
{
    Load({Line("items.json", Items, 111), Line("levels.json", Json::object(), 5)});
    // The text breaks off midway and cannot be parsed, while the number 111 still claims a good
    // copy.
    _cache.Write("items.json", "{\"files\":{\"items.json\":{\"data\":{\"ite");

    LogRecord log;
    auto lines = Load({Line("items.json", std::nullopt, std::nullopt)});
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines.front()->Error, "");
    // Unlike with GetFileOperation, a bad copy leaves Error empty here and is named in
    // InvalidFiles instead.
    EXPECT_EQ(lines.front()->InvalidFiles, std::vector<std::string>{"items.json"});
    EXPECT_EQ(ItemsData(lines), Json());
    EXPECT_TRUE(_screens->Calls.empty()) << "a cache miss is no failed command";
    const auto errors = log.Texts(engine::LogLevel::Error);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find(LoadFailure), std::string::npos) << errors[0];
    // One bad copy costs the number of levels.json too, although just items.json was damaged.
    EXPECT_TRUE(FileLoader::All().empty());
    EXPECT_EQ(_cache.Read("files_crc.dat"), "{}");
    EXPECT_FALSE(_cache.Exists("items.json"));

    // The next start asks for every file in full.
    Manager().ResetManager();
    _cache.Restart();
    Load({Line("items.json", Items, 111)});
    EXPECT_EQ(SentCrc("items.json"), 0);
    EXPECT_EQ(SentCrc("levels.json"), 0);
}

TEST_F(StaticDataOperationTest, AFileWithoutANumberIsUsedButNotCached)
{
    Load({Line("items.json", Items, 111)});
    // Used for this answer alone. Storing it would leave newer data under the old number 111, so
    // the copy and its number both stay as they were.
    auto uncached = Load({Line("items.json", NewItems, std::nullopt)});
    EXPECT_EQ(ItemsData(uncached), NewItems);
    Load({Line("items.json", std::nullopt, std::nullopt)});
    EXPECT_EQ(SentCrc("items.json"), 111);
    EXPECT_EQ(_cache.Read("items.json"), Line("items.json", Items, 111));
}

TEST_F(StaticDataOperationTest, ACopyThatCannotBeWrittenGetsNumberZero)
{
    // A folder under the file's name makes the write fail.
    std::filesystem::create_directories(_cache.File("items.json"));
    auto records = Load({Line("items.json", Items, 111)});
    EXPECT_EQ(ItemsData(records), Items);
    // The data was still delivered; number 0 makes the next request ask for the file again instead
    // of claiming a copy that was never written.
    EXPECT_EQ(FileLoader::GetCrc("items.json", false), 0);
    EXPECT_TRUE(_screens->Calls.empty());
}

TEST_F(StaticDataOperationTest, ACachedTextHoldingOnlyTheDataIsRead)
{
    // Stored copies normally hold the whole answer line; here the "files" wrapper is missing and
    // the reader has to accept that.
    _cache.Write("items.json", Items.dump());
    FileLoader::SetFileCrc("items.json", 9, true);
    auto records = Load({Line("items.json", std::nullopt, std::nullopt)});
    EXPECT_EQ(SentCrc("items.json"), 9);
    EXPECT_EQ(ItemsData(records), Items);
}

TEST_F(StaticDataOperationTest, EachLineCachesItsOwnFilesAndTheSettingsAreRead)
{
    auto records = Load({Line("items.json", Items, 1), Line("sett.json", Json::parse(R"({"level_need_market":12})"), 2)});
    ASSERT_EQ(records.size(), 2u);
    // Each record holds what its own line brought, so the second has no items.
    EXPECT_FALSE(records[1]->Files.ItemsJson);
    ASSERT_TRUE(records[1]->Files.SettingsJson && records[1]->Files.SettingsJson->Data);
    EXPECT_EQ(records[1]->Files.SettingsJson->Data->LEVEL_NEED_MARKET, 12);
    EXPECT_EQ(_cache.Read("sett.json"), Line("sett.json", Json::parse(R"({"level_need_market":12})"), 2));
    EXPECT_EQ(FileLoader::All(), (FileLoader::CrcMap{{"items.json", 1}, {"sett.json", 2}}));
}

TEST_F(StaticDataOperationTest, PartyFilesAreUsedAsSentAndNeverCached)
{
    auto operation = std::make_shared<StaticDataOperation>(std::vector<std::string>{"party.json"});
    _server.Push({200, Line("party.json", Json::object({{"id", 3}}), 44)});
    std::optional<StaticDataOperation::ResponseList> records;
    Manager().RequestWithMultiResponse(operation, false).Then([&](const auto& list) { records = list; });
    ASSERT_TRUE(RunUntil([&] { return records.has_value(); }));
    ASSERT_TRUE(records->front()->Files.PartyJsonData);
    EXPECT_EQ(records->front()->Files.PartyJsonData->Data, Json::object({{"id", 3}}));
    EXPECT_FALSE(_cache.Exists("party.json"));
    // The answer did carry the number 44; it is ignored for this file and 0 remains.
    EXPECT_EQ(FileLoader::GetCrc("party.json", false), 0);
}

TEST(StaticDataFilesTest, TheBankCurrencyFileIsAskedForOnlyOnItsNetwork)
{
    auto files = StaticDataFiles::Files("gmr");
    // Stops before files[37] could read beyond a shorter list. Index 37 is the last of the 38
    // names that the other two calls also count, and the bank file comes after them, so a new
    // catalogue changes 37, 38 and 39 alike.
    ASSERT_EQ(files.size(), 39u);
    EXPECT_EQ(files.front(), "items.json");
    EXPECT_EQ(files[37], "estate_task_slots.json");
    EXPECT_EQ(files.back(), "bank_gmr_currency.json");
    EXPECT_EQ(StaticDataFiles::Files("gpg").size(), 38u);
    EXPECT_EQ(StaticDataFiles::Files("").size(), 38u);
}

} // namespace
