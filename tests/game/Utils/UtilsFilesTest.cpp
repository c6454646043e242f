#include "Utils/Utils.h"

#include "game/GameLoopFixture.h"

#include "engine/io/Http.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <random>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

using CountsByName = std::map<std::string, int>;

class UtilsFilesTest : public ::testing::Test {
protected:
    UtilsFilesTest()
    {
        _folder = std::filesystem::temp_directory_path() / ("utils-files-" + std::to_string(std::random_device{}()));
        std::filesystem::create_directories(_folder / "data");
        Utils::SetDataFolder(_folder / "data");
    }
    ~UtilsFilesTest() override { std::filesystem::remove_all(_folder); }

    std::filesystem::path _folder;
};

TEST_F(UtilsFilesTest, SavedObjectsReadBackAndReplaceOlderFiles)
{
    std::map<std::string, std::int64_t> numbers{{"items.json", 4294967296}, {"drops.json", -1}};
    LogRecord log;
    EXPECT_FALSE(Utils::IsFileExists("files_crc.dat"));
    Utils::SaveFile("files_crc.dat", numbers);
    EXPECT_TRUE(Utils::IsFileExists("files_crc.dat"));
    EXPECT_EQ(Utils::ReadFile<decltype(numbers)>("files_crc.dat"), numbers);

    Utils::SaveFile("files_crc.dat", std::map<std::string, std::int64_t>{{"a", 1}});
    EXPECT_EQ(Utils::ReadFile<decltype(numbers)>("files_crc.dat").size(), 1u);

    Utils::SaveFile("items.json", std::string("{\"line\":1}"));
    EXPECT_EQ(Utils::ReadFile<std::string>("items.json"), "{\"line\":1}");

    auto path = (_folder / "data" / "files_crc.dat").string();
    auto infos = log.Texts(engine::LogLevel::Info);
    EXPECT_EQ(infos.front(), "Save file " + path);
    EXPECT_EQ(infos[1], "Read file " + path);
}

TEST_F(UtilsFilesTest, AMissingFileGivesTheDefaultAndAWarning)
{
    LogRecord log;
    EXPECT_TRUE(Utils::ReadFile<CountsByName>("none.dat").empty());
    EXPECT_EQ(log.Texts(engine::LogLevel::Warning), std::vector<std::string>{"[ReadFile] none.dat not found"});
}

TEST_F(UtilsFilesTest, AFileThatCannotBeReadBackIsAnErrorForTheCaller)
{
    std::ofstream(_folder / "data" / "broken.dat") << "{\"a\":";
    EXPECT_THROW(Utils::ReadFile<CountsByName>("broken.dat"), std::runtime_error);
    std::ofstream(_folder / "data" / "list.dat") << "[1,2]";
    EXPECT_THROW(Utils::ReadFile<CountsByName>("list.dat"), std::runtime_error);
}

TEST_F(UtilsFilesTest, NamesWithAFolderPartAreRefused)
{
    const std::vector<std::string> names{"", ".", "..", "../outside.dat", "sub/file.dat", "sub\\file.dat", "/tmp/x.dat",
        std::string("a\0b", 3)};
    for (const auto& name : names) {
        EXPECT_THROW(Utils::SaveFile(name, 1), std::invalid_argument) << name;
        EXPECT_THROW(Utils::ReadFile<int>(name), std::invalid_argument) << name;
        EXPECT_THROW(Utils::IsFileExists(name), std::invalid_argument) << name;
    }
    EXPECT_FALSE(std::filesystem::exists(_folder / "outside.dat"));
}

TEST_F(UtilsFilesTest, AFileThatCannotBeWrittenIsReported)
{
    Utils::SetDataFolder(_folder / "missing");
    EXPECT_THROW(Utils::SaveFile("a.dat", 1), std::filesystem::filesystem_error);
}

} // namespace

namespace {

std::optional<std::string> Download(engine::Http& http, const std::string& url)
{
    auto download = Utils::GetFileWWW(http, url);
    for (int polls = 0; polls < 1000 && download.IsPending(); ++polls) {
        http.Poll();
    }
    EXPECT_TRUE(download.IsResolved()) << url;
    std::optional<std::string> text;
    download.Then([&](const std::optional<std::string>& value) { text = value; });
    return text;
}

TEST_F(UtilsFilesTest, GetFileWwwGivesTheTextOrNoTextButNeverFails)
{
    const auto path = _folder / "catalog.hash";
    std::ofstream(path) << "abc123";
    engine::Http http;

    EXPECT_EQ(Download(http, path.string()), "abc123");
    EXPECT_EQ(Download(http, (_folder / "absent.hash").string()), std::nullopt);
    EXPECT_EQ(Download(http, "ftp://example.invalid/catalog.hash"), std::nullopt);
}

} // namespace
