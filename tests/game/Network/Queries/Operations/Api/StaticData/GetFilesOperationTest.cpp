/*
 * Checks the commands that fetch files by name and keep local copies together with a checksum for
 * each. A request sends the known number; an answer entry with data replaces the copy, while an
 * empty entry means that the copy is current and is to be read from the cache. Send scripts the
 * answer, runs the command and returns its records, and the tests then look at the records, the
 * cache folder and the stored numbers. If the copy is gone, the command fails.
 */
#include "Network/Queries/Operations/Api/StaticData/GetFileOperation.h"
#include "Network/Queries/Operations/Api/StaticData/GetFilesOperation.h"
#include "Network/Queries/Operations/Api/StaticData/ManyDataOperation.h"

#include "Network/Queries/Files/FileLoader.h"

#include "game/Network/Queries/Files/CacheFolder.h"
#include "game/Network/Queries/QueryManagerFixture.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace {

using Json = engine::json::Value;
using Texts = std::map<std::string, std::string>;

const Json English = Json::parse(R"({"ok":"OK","cancel":"Cancel"})");

class GetFilesOperationTest : public QueryManagerFixture {
protected:
    template <class TOperation>
    typename TOperation::ResponseList Send(std::shared_ptr<TOperation> operation, const Json& answer)
    {
        _server.Push({200, answer.dump()});
        std::optional<typename TOperation::ResponseList> records;
        Manager().RequestWithMultiResponse(operation, false).Then([&](const auto& list) { records = list; });
        EXPECT_TRUE(RunUntil([&] { return records.has_value(); }));
        // After a failed wait the list is empty; the test has already been marked as failed by
        // then, but goes on.
        return records.value_or(typename TOperation::ResponseList{});
    }

    CacheFolder _cache;
};

TEST_F(GetFilesOperationTest, ASingleFileIsCachedAndReadBackAsItsType)
{
    Json fresh = {{"files", {{"lang_main_en.json", {{"data", English}, {"crc32", 31}}}}}};
    auto first = Send(std::make_shared<GetFileOperation<Texts>>("lang_main_en.json"), fresh);
    ASSERT_EQ(first.size(), 1u);
    ASSERT_NE(first.front()->File(), nullptr);
    EXPECT_EQ(first.front()->File()->at("cancel"), "Cancel");
    // This command stores the whole answer text, wrapper and number included; ManyDataOperation
    // further down stores the data alone.
    EXPECT_EQ(_cache.Read("lang_main_en.json"), fresh.dump());

    // The empty entry carries neither data nor number, so the "OK" below has to come from the copy
    // written by the first request.
    Json current = {{"files", {{"lang_main_en.json", Json::object()}}}};
    auto second = Send(std::make_shared<GetFileOperation<Texts>>("lang_main_en.json"), current);
    EXPECT_EQ(SentJson(_server.Requests().back())["files"],
        Json::parse(R"([{"name":"lang_main_en.json","crc32":31}])"));
    ASSERT_NE(second.front()->File(), nullptr);
    EXPECT_EQ(second.front()->File()->at("ok"), "OK");
}

TEST_F(GetFilesOperationTest, AMissingCopyFailsTheCommand)
{
    // Sets a number without a file, so the client claims a copy that does not exist and the empty
    // entry leads to nothing.
    FileLoader::SetFileCrc("lang_main_en.json", 31, true);
    Json current = {{"files", {{"lang_main_en.json", Json::object()}}}};
    auto records = Send(std::make_shared<GetFileOperation<Texts>>("lang_main_en.json"), current);
    ASSERT_EQ(records.size(), 1u);
    EXPECT_EQ(records.front()->Error, "Load file lang_main_en.json by crc32 failed. Local data is invalid.");
    EXPECT_EQ(records.front()->File(), nullptr);
    // The failure drops the stored numbers, so that later requests do not again claim copies that
    // may be missing.
    EXPECT_TRUE(FileLoader::All().empty());
}

// The server's names never reach the cache unless they were asked for: a
// name such as "../x" would otherwise write outside the cache folder.
TEST_F(GetFilesOperationTest, FilesThatWereNotRequestedAreRefused)
{
    const std::vector<std::string> asked{"lang_main_en.json", "lang_islands_en.json"};
    // The two unrequested entries sit between the requested ones, so refusing them must not stop
    // the reading before the last.
    Json answer = {{"files",
        {{"lang_main_en.json", {{"data", English}, {"crc32", 1}}},
            {"../escape.json", {{"data", English}, {"crc32", 2}}},
            {"lang_island_1_en.json", {{"data", English}, {"crc32", 3}}},
            {"lang_islands_en.json", {{"data", English}, {"crc32", 4}}}}}};
    struct Case {
        std::string Command;
        // The two commands return different record types; each function reduces its own to the
        // names that were kept.
        std::function<std::vector<std::string>()> Run;
    };
    std::vector<Case> cases{
        {"getfiles as texts",
            [&] {
                std::vector<std::string> kept;
                const auto records = Send(std::make_shared<GetFilesOperation<Texts>>(asked), answer);
                for (const auto& [name, entry] : records.front()->Files) {
                    kept.push_back(name);
                }
                return kept;
            }},
        {"getfiles as JSON",
            [&] {
                std::vector<std::string> kept;
                const auto records = Send(std::make_shared<ManyDataOperation>(asked), answer);
                for (const auto& [name, entry] : records.front()->Files) {
                    kept.push_back(name);
                }
                return kept;
            }},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.Command);
        // Without this the second case could pass on numbers stored by the first.
        FileLoader::ClearAllCrc(true);
        LogRecord log;
        // The names must come in the order of the answer, main before islands, which is not
        // alphabetical.
        EXPECT_EQ(test.Run(), asked);
        EXPECT_FALSE(std::filesystem::exists(_cache.Path / "escape.json"));
        EXPECT_FALSE(_cache.Exists("lang_island_1_en.json"));
        EXPECT_EQ(FileLoader::All(), (FileLoader::CrcMap{{"lang_islands_en.json", 4}, {"lang_main_en.json", 1}}));
        EXPECT_EQ(log.Texts(engine::LogLevel::Warning),
            (std::vector<std::string>{"[FileLoader]  \"../escape.json\" was not requested and is ignored",
                "[FileLoader]  \"lang_island_1_en.json\" was not requested and is ignored"}));
    }
    EXPECT_TRUE(_screens->Calls.empty());
}

TEST_F(GetFilesOperationTest, ManyDataCachesTheDataAloneAndReadsItBack)
{
    Json settings = Json::parse(R"({"speed":3})");
    Json fresh = {{"files", {{"forest_settings.json", {{"data", settings}, {"crc32", 8}}}}}};
    Send(std::make_shared<ManyDataOperation>(std::vector<std::string>{"forest_settings.json"}), fresh);
    // The file receives the data without its wrapper; the number 8 is kept apart by FileLoader.
    EXPECT_EQ(_cache.Read("forest_settings.json"), settings.dump());
    EXPECT_EQ(FileLoader::GetCrc("forest_settings.json", true), 8);

    Json current = {{"files", {{"forest_settings.json", Json::object()}}}};
    auto records = Send(std::make_shared<ManyDataOperation>(std::vector<std::string>{"forest_settings.json"}), current);
    EXPECT_EQ(records.front()->Files.at("forest_settings.json").Data, settings);

    // Without its copy the command fails as the other file commands do, instead of leaving no data.
    std::filesystem::remove(_cache.File("forest_settings.json"));
    // The number is in place and the copy is gone, so the empty entry cannot be satisfied.
    FileLoader::SetFileCrc("forest_settings.json", 8, true);
    auto failed = Send(std::make_shared<ManyDataOperation>(std::vector<std::string>{"forest_settings.json"}), current);
    EXPECT_EQ(failed.front()->Error, "Load file forest_settings.json by crc32 failed. Local data is invalid.");
}

} // namespace
