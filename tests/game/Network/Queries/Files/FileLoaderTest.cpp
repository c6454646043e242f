/*
 * Checks the copies and numbers that FileLoader keeps on disk. Its state is static, so tests that
 * need a folder own a CacheFolder, which points it at a new one and frees it at the end. Restart
 * makes later reads depend on what was saved.
 */
#include "Network/Queries/Files/FileLoader.h"

#include "game/GameLoopFixture.h"
#include "game/Network/Queries/Files/CacheFolder.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

namespace {

TEST(FileLoaderTest, NumbersSurviveARestartAndNeedTheirCopyWhenAsked)
{
    CacheFolder cache;
    EXPECT_EQ(FileLoader::GetCrc("items.json", false), 0);

    FileLoader::SaveFile("items.json", "{\"files\":{}}");
    // 4294967296 is 2^32, one more than 32 bits can hold, so a narrower type would lose it.
    FileLoader::SetFileCrc("items.json", 4294967296, true);
    // A number without a file: asking with false gives 7, asking with true gives 0 because there
    // is no copy.
    FileLoader::SetFileCrc("drops.json", 7, true);
    cache.Restart();

    EXPECT_EQ(FileLoader::GetCrc("items.json", true), 4294967296);
    EXPECT_EQ(FileLoader::GetCrc("drops.json", false), 7);
    // The system may delete a copy while its number survives: it is then asked for in full.
    EXPECT_EQ(FileLoader::GetCrc("drops.json", true), 0);
    EXPECT_EQ(FileLoader::ReadFile("items.json"), "{\"files\":{}}");
    EXPECT_EQ(FileLoader::ReadFile("drops.json"), std::nullopt);
}

TEST(FileLoaderTest, ClearingAllNumbersIsSaved)
{
    CacheFolder cache;
    FileLoader::SetFileCrc("items.json", 5, true);
    FileLoader::ClearAllCrc(true);
    cache.Restart();
    EXPECT_TRUE(FileLoader::All().empty());
    // Clearing leaves the file in place with an empty object.
    EXPECT_EQ(cache.Read("files_crc.dat"), "{}");
}

TEST(FileLoaderTest, AnUnreadableNumbersFileStartsEmpty)
{
    CacheFolder cache;
    FileLoader::SetFileCrc("items.json", 5, true);
    // The entry for items.json is still legible in this cut-off text, but nothing is salvaged from
    // it.
    cache.Write("files_crc.dat", "{\"items.json\": 5, \"drops");
    LogRecord log;
    cache.Restart();
    EXPECT_TRUE(FileLoader::All().empty());
    EXPECT_FALSE(log.Texts(engine::LogLevel::Warning).empty());
}

TEST(FileLoaderTest, SavesAreLoggedUnderItsTag)
{
    CacheFolder cache;
    LogRecord log;
    FileLoader::SaveFile("items.json", "{}");
    FileLoader::SetFileCrc("items.json", 12, true);
    // With false as the last argument no line is logged, so only two are expected.
    FileLoader::SetFileCrc("drops.json", 13, false);
    EXPECT_EQ(log.Texts(engine::LogLevel::Info),
        (std::vector<std::string>{"[FileLoader]  items.json saved!", "[FileLoader]  items.json crc32 = 12"}));
}

TEST(FileLoaderTest, NamesThatLeaveTheFolderAreRefused)
{
    CacheFolder cache;
    for (const std::string name : {"../escape.json", "a/b.json", "..", ".", "", "c\\d.json"}) {
        SCOPED_TRACE(name);
        EXPECT_THROW(FileLoader::SaveFile(name, "{}"), std::invalid_argument);
        EXPECT_THROW(FileLoader::ReadFile(name), std::invalid_argument);
        // Saving and reading throw for such names, while asking for the number just gives 0.
        EXPECT_EQ(FileLoader::GetCrc(name, true), 0);
    }
    // The cache is a subfolder of Path, so this is where "../escape.json" would have landed.
    EXPECT_FALSE(std::filesystem::exists(cache.Path / "escape.json"));
}

TEST(FileLoaderTest, UseBeforeInitIsABadCall)
{
    // Makes the result independent of any test that ran before.
    FileLoader::Free();
    EXPECT_FALSE(FileLoader::IsInited());
    EXPECT_THROW(FileLoader::GetCrc("items.json", false), std::logic_error);
}

} // namespace
