/*
 * Exercises the settings store against real files in a temporary folder. Most checks write or
 * damage prefs.json, open a Settings on the folder and compare getters, folder entries and logged
 * errors. Opening a second instance is how a test sees what reached the disk rather than what one
 * instance holds in memory. Between them the tests fix the roles of the files: prefs.json is the
 * store, prefs.json.last its copy, and names with .bad hold damaged input put aside.
 */
#include "engine/io/Settings.h"

#include "engine/core/Log.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <limits>
#include <random>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;
using engine::Settings;

// Gives each test a folder of its own and collects the error lines logged while it runs. The
// random number in the folder name keeps runs from sharing files.
class SettingsTest : public testing::Test {
protected:
    SettingsTest()
        : Folder(fs::temp_directory_path() / ("settings-test-" + std::to_string(std::random_device{}())))
        , _logSink(engine::Log::AddSink([this](engine::LogLevel level, std::string_view text) {
              if (level == engine::LogLevel::Error) {
                  Errors.emplace_back(text);
              }
          }))
    {
        fs::create_directories(Folder);
    }
    ~SettingsTest() override
    {
        // The sink writes to Errors through this, so it must be gone before the members are
        // destroyed.
        engine::Log::RemoveSink(_logSink);
        // A folder left read-only by a test that ended early could not be emptied, so the owner's
        // rights come back first.
        fs::permissions(Folder, fs::perms::owner_all);
        fs::remove_all(Folder);
    }

    fs::path File(const char* name = "prefs.json") const { return Folder / name; }

    void Write(const fs::path& path, const std::string& text) const { std::ofstream(path, std::ios::binary) << text; }

    // Returns the bytes unchanged, thanks to binary mode. A file that cannot be opened reads as an
    // empty string, so a check that the file exists has to be made separately.
    static std::string Read(const fs::path& path)
    {
        std::ifstream in(path, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }

    std::vector<std::string> FolderEntries() const
    {
        std::vector<std::string> names;
        for (const auto& entry : fs::directory_iterator(Folder)) {
            names.push_back(entry.path().filename().string());
        }
        // A directory iterator gives no fixed order; sorting lets the tests compare with a literal
        // list.
        std::sort(names.begin(), names.end());
        return names;
    }

    const fs::path Folder;
    std::vector<std::string> Errors;

private:
    // Declared after Errors, so that the vector its callback fills is constructed before the sink
    // is added.
    int _logSink;
};

TEST_F(SettingsTest, ValuesAndTheirTypesSurviveANewInstance)
{
    {
        Settings settings(Folder);
        settings.SetInt("level", 12);
        settings.SetInt("min", std::numeric_limits<int>::min());
        // 0.1f has no exact decimal form, and the test compares with ==, so the text in the file
        // must carry enough digits to give back the same float.
        settings.SetFloat("volume", 0.1f);
        // A whole number must still come back as a float. If the file held a plain 2, the type
        // could be lost, and GetInt("whole", -1) below would not answer -1.
        settings.SetFloat("whole", 2.0f);
        settings.SetFloat("max", std::numeric_limits<float>::max());
        settings.SetString("uid", "u-1 \"quoted\" \xd0\xb6");
        settings.SetString("empty", "");
        settings.SetInt("replaced", 1);
        // The later set replaces the value together with its type: the key then reads as text, and
        // GetInt("replaced", 7) falls back to 7.
        settings.SetString("replaced", "now text");
        ASSERT_TRUE(settings.Save());
    }
    Settings settings(Folder);
    EXPECT_EQ(settings.GetInt("level"), 12);
    EXPECT_EQ(settings.GetInt("min"), std::numeric_limits<int>::min());
    EXPECT_EQ(settings.GetFloat("volume"), 0.1f);
    EXPECT_EQ(settings.GetFloat("whole"), 2.0f);
    EXPECT_EQ(settings.GetFloat("max"), std::numeric_limits<float>::max());
    EXPECT_EQ(settings.GetString("uid"), "u-1 \"quoted\" \xd0\xb6");
    // HasKey is what tells a stored empty string from a missing key, since GetString could give
    // the same text for both.
    EXPECT_TRUE(settings.HasKey("empty"));
    EXPECT_EQ(settings.GetString("replaced"), "now text");

    // A key of another type answers the default, as a missing key does.
    EXPECT_EQ(settings.GetInt("whole", -1), -1);
    EXPECT_EQ(settings.GetFloat("level", -1.0f), -1.0f);
    EXPECT_EQ(settings.GetString("level", "none"), "none");
    EXPECT_EQ(settings.GetInt("replaced", 7), 7);
    EXPECT_FALSE(settings.HasKey("missing"));
    EXPECT_EQ(settings.GetString("missing", "dflt"), "dflt");
    EXPECT_TRUE(Errors.empty());
}

// Deletions change the instance's memory at once and the file only at Save. The temporary
// Settings(Folder) objects read the disk afresh, which is why "a" is gone from one and still
// present in the other.
TEST_F(SettingsTest, DeletionsLastOnlyOnceSaved)
{
    Settings settings(Folder);
    settings.SetInt("a", 1);
    settings.SetInt("b", 2);
    ASSERT_TRUE(settings.Save());
    settings.DeleteKey("a");
    // Deleting a key that was not set must do no harm, neither to the other keys nor to the save
    // that follows.
    settings.DeleteKey("never-there");
    EXPECT_FALSE(settings.HasKey("a"));
    EXPECT_TRUE(Settings(Folder).HasKey("a"));
    ASSERT_TRUE(settings.Save());
    EXPECT_FALSE(Settings(Folder).HasKey("a"));
    EXPECT_TRUE(Settings(Folder).HasKey("b"));

    settings.DeleteAll();
    ASSERT_TRUE(settings.Save());
    EXPECT_FALSE(Settings(Folder).HasKey("b"));
}

// Covers a store in folders that do not exist yet, which the instance or its Save has to create,
// parents included.
TEST_F(SettingsTest, SaveLeavesOnlyThePrivateStoreAndItsLastGoodCopyBehind)
{
    Settings settings(Folder / "new" / "folder");
    settings.SetInt("a", 1);
    ASSERT_TRUE(settings.Save());
    settings.SetInt("a", 2);
    ASSERT_TRUE(settings.Save());
    auto file = Folder / "new" / "folder" / "prefs.json";
    auto copy = Folder / "new" / "folder" / "prefs.json.last";
    for (const auto& path : {file, copy}) {
        // The mask drops bits outside the rwx set; what is left must be exactly 0600, for the copy
        // as well as for the store, since both hold the same values.
        EXPECT_EQ(fs::status(path).permissions() & fs::perms::all, fs::perms::owner_read | fs::perms::owner_write);
    }
    // Counts the folder's entries. A temporary file left behind by either save would make it 3.
    EXPECT_EQ(std::distance(fs::directory_iterator(file.parent_path()), fs::directory_iterator()), 2);
    // The copy follows the newest save and not the one before: after saving 1 and then 2, both
    // files hold 2.
    EXPECT_EQ(Read(copy), Read(file));
    EXPECT_EQ(Settings(file.parent_path()).GetInt("a"), 2);
}

TEST_F(SettingsTest, FailedWriteKeepsTheOldFileAndReportsFailure)
{
    Settings settings(Folder);
    settings.SetString("keep", "old");
    ASSERT_TRUE(settings.Save());
    const auto before = Read(File());

    // The temporary file cannot be created where a folder of that name stands.
    fs::create_directory(File("prefs.json.tmp"));
    settings.SetString("keep", "new");
    EXPECT_FALSE(settings.Save());
    EXPECT_EQ(Read(File()), before);
    EXPECT_EQ(Errors.size(), 1u);
    fs::remove(File("prefs.json.tmp"));
    // The failed save did not drop the change from memory, so once the obstacle is gone the same
    // instance can save "new" without setting it again.
    EXPECT_TRUE(settings.Save());
    EXPECT_EQ(Settings(Folder).GetString("keep"), "new");
}

TEST_F(SettingsTest, FailedRenameRemovesTheTemporaryFile)
{
    Settings settings(Folder);
    // A folder with content where the store should be cannot be renamed over.
    fs::create_directories(File() / "content");
    settings.SetInt("a", 1);
    EXPECT_FALSE(settings.Save());
    // Only the blocking folder itself remains: the temporary file has been cleaned up, and no last
    // good copy was made of a store that was not written.
    EXPECT_EQ(FolderEntries(), (std::vector<std::string>{"prefs.json"}));
    EXPECT_EQ(Errors.size(), 1u);
}

TEST_F(SettingsTest, ReadOnlyFolderFailsTheSaveAndKeepsTheOldFile)
{
    if (::geteuid() == 0) {
        GTEST_SKIP() << "permissions do not stop root";
    }
    Settings settings(Folder);
    settings.SetInt("a", 1);
    ASSERT_TRUE(settings.Save());
    const auto before = Read(File());
    // Read and execute still let the files be listed and opened, but without write permission no
    // entry can be created or renamed in the folder.
    fs::permissions(Folder, fs::perms::owner_read | fs::perms::owner_exec);
    settings.SetInt("a", 2);
    EXPECT_FALSE(settings.Save());
    // Restored before the checks, so that they and the clean-up work on a normal folder.
    fs::permissions(Folder, fs::perms::owner_all);
    EXPECT_EQ(Read(File()), before);
    EXPECT_EQ(Read(File("prefs.json.last")), before);
    EXPECT_EQ(FolderEntries(), (std::vector<std::string>{"prefs.json", "prefs.json.last"}));
}

TEST_F(SettingsTest, UnusableFileIsKeptAsideAndTheStoreStartsEmpty)
{
    // The samples are a cut-off object, two valid JSON values that are not objects, an empty file
    // and 600 nested arrays that are not closed. All must end the same way.
    for (const std::string& content : std::vector<std::string>{"{\"a\": 1,", "[1, 2]", "\"text\"", "", std::string(600, '[')}) {
        Write(File(), content);
        // The fixture's list spans the whole test, so it is cleared each round for the count of
        // one to hold.
        Errors.clear();
        Settings settings(Folder);
        EXPECT_FALSE(settings.HasKey("a")) << content;
        // The damaged file is moved, not copied: prefs.json itself is gone until the next save.
        EXPECT_EQ(FolderEntries(), (std::vector<std::string>{"prefs.json.bad"})) << content;
        EXPECT_EQ(Read(File("prefs.json.bad")), content);
        ASSERT_EQ(Errors.size(), 1u) << content;
        EXPECT_NE(Errors[0].find("prefs.json.bad"), std::string::npos) << Errors[0];

        settings.SetInt("a", 1);
        ASSERT_TRUE(settings.Save());
        EXPECT_EQ(Read(File("prefs.json.bad")), content);
        // Both leftovers must go before the next round. A remaining .bad file would push the next
        // one to another name, and a remaining copy would fill the store that should start empty.
        fs::remove(File("prefs.json.bad"));
        fs::remove(File("prefs.json.last"));
    }
}

// The store goes bad after a save (a truncated write by another tool, a disk
// fault): the player's values come back from the last good copy.
TEST_F(SettingsTest, AnUnusableStoreStartsFromTheLastGoodCopyAndIsWrittenBackWhole)
{
    // The cut-off text names another uid, so reading "player-7" shows that the value comes from
    // the copy and not from the readable start of the damaged file.
    const std::string truncated = "{\"uid\": \"guest-1\", \"lev";
    for (const std::string& content : std::vector<std::string>{truncated, "[1, 2]", ""}) {
        {
            Settings saved(Folder);
            saved.SetString("uid", "player-7");
            // A successful save writes the copy too, which gives this round something to restore
            // from.
            ASSERT_TRUE(saved.Save());
        }
        Write(File(), content);
        Errors.clear();
        Settings settings(Folder);
        EXPECT_EQ(settings.GetString("uid"), "player-7") << content;
        EXPECT_EQ(Read(File("prefs.json.bad")), content);
        // Opening alone has already rewritten the store from the copy; no Save was called since
        // the damage.
        EXPECT_EQ(Read(File()), Read(File("prefs.json.last")));
        // This second opening finds a sound file and logs nothing, so the error count below stays
        // at 1.
        EXPECT_EQ(Settings(Folder).GetString("uid"), "player-7") << content;
        ASSERT_EQ(Errors.size(), 1u) << content;
        EXPECT_NE(Errors[0].find("prefs.json.bad"), std::string::npos) << Errors[0];
        EXPECT_NE(Errors[0].find("starting from the last good copy"), std::string::npos) << Errors[0];
        fs::remove(File("prefs.json.bad"));
    }
}

// Neither file holds the player's values: both are kept where the next save
// cannot overwrite them, and the store says where, for the game to tell the player.
TEST_F(SettingsTest, AStoreAndACopyBothUnusableStartEmptyKeepBothAndSaySo)
{
    Write(File(), "{\"a\": 1,");
    Write(File("prefs.json.last"), "{\"a\": 2,");
    Settings settings(Folder);
    EXPECT_FALSE(settings.HasKey("a"));
    ASSERT_EQ(Errors.size(), 1u);
    EXPECT_NE(Errors[0].find("the last good copy cannot be parsed"), std::string::npos) << Errors[0];
    EXPECT_NE(Errors[0].find("starting empty"), std::string::npos) << Errors[0];
    EXPECT_EQ(FolderEntries(), (std::vector<std::string>{"prefs.json.bad", "prefs.json.last.bad"}));
    for (const char* kept : {"prefs.json.bad", "prefs.json.last.bad"}) {
        // The message has to carry the full path of each kept file, not just its name.
        EXPECT_NE(Errors[0].find(File(kept).string()), std::string::npos) << Errors[0];
    }
    // The order counts in this comparison: the store comes first, then the copy.
    EXPECT_EQ(settings.LostStoreCopies(), (std::vector<fs::path>{File("prefs.json.bad"), File("prefs.json.last.bad")}));

    settings.SetString("uid", "guest-2");
    ASSERT_TRUE(settings.Save());
    EXPECT_EQ(Read(File("prefs.json.bad")), "{\"a\": 1,");
    EXPECT_EQ(Read(File("prefs.json.last.bad")), "{\"a\": 2,");
}

TEST_F(SettingsTest, OnlyAStoreThatStartsEmptyReportsLostCopies)
{
    Write(File(), "{\"a\": 1,");
    EXPECT_EQ(Settings(Folder).LostStoreCopies(), (std::vector<fs::path>{File("prefs.json.bad")})) << "no last good copy";

    // The damaged store was moved away by the opening above, so this instance begins without a
    // file and its save creates both the store and the copy.
    Settings saved(Folder);
    saved.SetInt("a", 3);
    ASSERT_TRUE(saved.Save());
    Write(File(), "[");
    // The .bad file of the first part still lies in the folder, yet the list is empty: it tells
    // what was lost at this opening, not which files exist.
    EXPECT_TRUE(Settings(Folder).LostStoreCopies().empty()) << "restored from the last good copy";
    EXPECT_TRUE(Settings(Folder).LostStoreCopies().empty()) << "a sound store";
}

// Whatever the damage, what the log says about the store never quotes the key.
TEST_F(SettingsTest, NoLogLineOfADamagedStoreHoldsItsAuthKey)
{
    const std::string key = "k3y5ecret9f0e1d2c3b4a5";
    std::vector<std::string> lines;
    // Unlike the fixture's sink, this one takes lines of every level, since a warning or debug
    // line could quote the key just as well.
    int sink = engine::Log::AddSink([&lines](engine::LogLevel, std::string_view text) { lines.emplace_back(text); });
    // The texts break at different places around the key, because a parser's message may quote
    // what it read last. The nested object is well formed, so there the log line has to come from
    // refusing the value.
    const std::vector<std::string> damaged = {
        "{\"auth_key\": \"" + key,
        "{\"auth_key\": \"" + key + "\"",
        "{\"auth_key\": \"" + key + "\", \"lev",
        "{\"auth_key\": \"" + key + "\x01\"}",
        "{\"auth_key\": \"" + key + "\\q\"}",
        "{\"auth_key\": \"" + key + "\" \"x\": 1}",
        "{\"auth_key\": \"" + key + "\"]",
        "{\"auth_key\": " + key + "}",
        "{\"auth_key\": 1" + key + "}",
        "{\"a\": {\"auth_key\": \"" + key + "\"}}",
        "{\"a\": 1e99999, \"auth_key\": \"" + key + "\"}",
    };
    for (const auto& text : damaged) {
        // With the copy damaged as well, the message about the copy is checked too.
        for (const bool withCopy : {false, true}) {
            // A clean folder each time keeps the copy and the .bad files of one round out of the
            // next.
            fs::remove_all(Folder);
            fs::create_directories(Folder);
            Write(File(), text);
            if (withCopy) {
                Write(File("prefs.json.last"), text);
            }
            lines.clear();
            Settings settings(Folder);
            // Without a logged line the loop below would pass having checked nothing.
            EXPECT_FALSE(lines.empty()) << text;
            for (const auto& line : lines) {
                // Looks for the first eight characters only, so a message that quotes a shortened
                // piece of the key fails as well.
                EXPECT_EQ(line.find(key.substr(0, 8)), std::string::npos) << line;
            }
        }
    }
    // The callback refers to the local vector, so it must be removed before the test returns.
    engine::Log::RemoveSink(sink);
}

TEST_F(SettingsTest, EachCorruptionIsKeptUnderItsOwnName)
{
    const std::vector<std::string> contents = {"{\"first\":", "[\"second\"]", "third"};
    for (const std::string& content : contents) {
        Write(File(), content);
        // Opening is enough to move the damaged file away. The next round then writes a fresh
        // prefs.json, and with nothing saved there is no copy to restore from.
        Settings settings(Folder);
    }
    EXPECT_EQ(FolderEntries(), (std::vector<std::string>{"prefs.json.bad", "prefs.json.bad.1", "prefs.json.bad.2"}));
    EXPECT_EQ(Read(File("prefs.json.bad")), contents[0]);
    EXPECT_EQ(Read(File("prefs.json.bad.1")), contents[1]);
    EXPECT_EQ(Read(File("prefs.json.bad.2")), contents[2]);
}

TEST_F(SettingsTest, ValuesOfOtherKindsAreDroppedAndTheRestKept)
{
    // 3000000000 is above the largest 32-bit int, 2147483647, and 1e39 is above the largest float,
    // about 3.4e38. Both are dropped rather than clamped.
    Write(File(), R"({"a": 1, "list": [1], "flag": true, "big": 3000000000, "huge": 1e39, "b": "x", "n": null})");
    Settings settings(Folder);
    EXPECT_EQ(settings.GetInt("a"), 1);
    EXPECT_EQ(settings.GetString("b"), "x");
    for (const char* key : {"list", "flag", "big", "huge", "n"}) {
        EXPECT_FALSE(settings.HasKey(key)) << key;
    }
    // One error for each dropped key: list, flag, big, huge and n.
    EXPECT_EQ(Errors.size(), 5u);
    // The text is a valid object, so single unusable values do not make the whole file count as
    // damaged.
    EXPECT_FALSE(fs::exists(File("prefs.json.bad")));
}

TEST_F(SettingsTest, ProcessInstanceUsesTheConfiguredFolder)
{
    Write(File(), R"({"k": 5})");
    // Configure comes before this test asks for the instance, and the file is already written, so
    // the 5 is read from disk.
    Settings::Configure(Folder);
    EXPECT_EQ(Settings::Instance().FilePath(), File());
    EXPECT_EQ(Settings::Instance().GetInt("k"), 5);
}

} // namespace
