/*
 * Checks how the logger stores its messages as files, lists and trims them, and joins them into
 * upload texts. Most tests put messages in through HandleLog, save, and compare the file or text
 * that comes back with one built here by Read and Section. File names come from the wall clock,
 * which stands still unless a test moves it, so the order of saves and clock steps decides which
 * file is newest.
 */
#include "game/GameLoggerFixture.h"

#include <gtest/gtest.h>

#include <fstream>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

namespace {

class GameLoggerFilesTest : public GameLoggerFixture {
protected:
    std::filesystem::path LogsFolder() const { return Folder() / "Logs"; }

    std::vector<std::string> SavedNames()
    {
        std::vector<std::string> names;
        for (const auto& path : Logger().GetFileNamesSavedLogs()) {
            names.push_back(path.filename().string());
        }
        return names;
    }

    // Saves, then moves the wall clock on so the next save gets a new name.
    std::filesystem::path SaveAndTick()
    {
        // File names are exact to the second, so two saves without a step of the clock would share
        // one name. The list runs from oldest to newest, which makes back() the file just written.
        Logger().Save();
        auto newest = Logger().GetFileNamesSavedLogs().back();
        WallNow += std::chrono::seconds(1);
        return newest;
    }

    static std::string Read(const std::filesystem::path& path)
    {
        std::ifstream file(path, std::ios::binary);
        std::ostringstream text;
        text << file.rdbuf();
        return text.str();
    }

    // Rebuilds the expected layout by hand, so that a change in the logger's banner or blank lines
    // shows up as a failure.
    static std::string Section(const std::string& title, const std::string& text)
    {
        return "========================================= " + title
            + " =========================================\n\n" + text + "\n\n";
    }
};

TEST_F(GameLoggerFilesTest, SaveWritesTheMessagesAsIndentedJsonNamedByLocalTime)
{
    Logger().HandleLog("hello", "", LogType::Log);
    Logger().Save();

    std::vector<std::string> names = SavedNames();
    ASSERT_EQ(names.size(), 1u);
    EXPECT_TRUE(std::regex_match(names.front(), std::regex(R"(\d{4}-\d\d-\d\d_\d\d-\d\d-\d\d\.logzc)")));
    // No frame has run, so the time is 0.0. The empty trace leaves no "s" entry.
    EXPECT_EQ(Read(LogsFolder() / names.front()), "[\n  {\n    \"Type\": 3,\n    \"t\": 0.0,\n    \"m\": \"hello\"\n  }\n]");
}

TEST_F(GameLoggerFilesTest, KeepsTheThreeNewestFiles)
{
    std::vector<std::string> saved;
    for (int i = 0; i < 3; ++i) {
        saved.push_back(SaveAndTick().filename().string());
    }
    EXPECT_EQ(SavedNames(), saved);

    // The fixture sets the limit to 3, so the fourth save removes the first file, and the names
    // from begin() + 1 on remain.
    saved.push_back(SaveAndTick().filename().string());
    EXPECT_EQ(SavedNames(), std::vector<std::string>(saved.begin() + 1, saved.end()));

    // The new limit takes effect at the next save, which has to remove three old files at once,
    // not just one.
    GameLogger::MaxLogs = 1;
    std::string last = SaveAndTick().filename().string();
    EXPECT_EQ(SavedNames(), std::vector<std::string>{last});
}

TEST_F(GameLoggerFilesTest, ListsOnlyLogFilesOldestFirst)
{
    auto older = SaveAndTick();
    auto newer = SaveAndTick();
    std::ofstream(LogsFolder() / "notes.txt") << "not a log";
    EXPECT_EQ(Logger().GetFileNamesSavedLogs(), (std::vector<std::filesystem::path>{older, newer}));
}

TEST_F(GameLoggerFilesTest, UploadTextsPutTheCurrentLogFirstAndSavedLogsNewestFirst)
{
    Logger().HandleLog("first session", "", LogType::Log);
    auto older = SaveAndTick();
    auto newer = SaveAndTick();
    Logger().HandleLog("now", "", LogType::Log);

    // Neither the wall clock nor the message list changes from here on, so this title and text
    // must match the current log inside each string built below.
    GameLogger::LogFile current = Logger().GetCurrentLogFile();
    EXPECT_TRUE(std::regex_match(current.Title, std::regex(R"(Current Log: \d{4}-\d\d-\d\d_\d\d-\d\d-\d\d\.logzc)")));
    std::string expected = Section(current.Title, current.Text)
        + Section("Saved Log: " + std::filesystem::absolute(newer).string(), Read(newer))
        + Section("Saved Log: " + std::filesystem::absolute(older).string(), Read(older));
    EXPECT_EQ(Logger().GetLogsSting(true), expected);
    EXPECT_EQ(Logger().GetLogsSting(false), Section(current.Title, current.Text));
    EXPECT_EQ(Logger().GetCurrentLog(), Section(current.Title, current.Text));
    EXPECT_EQ(Logger().GetLastLogSting(), Section("Saved Log: " + std::filesystem::absolute(newer).string(), Read(newer)));
}

TEST_F(GameLoggerFilesTest, GenerateLogStringJoinsSections)
{
    EXPECT_EQ(GameLogger::GenerateLogString({{"A", "alpha"}, {"B", "beta"}}),
        "========================================= A =========================================\n\nalpha\n\n"
        "========================================= B =========================================\n\nbeta\n\n");
    EXPECT_EQ(GameLogger::GenerateLogString({}), "");
}

TEST_F(GameLoggerFilesTest, NoSavedLogGivesAnEmptyLastLog)
{
    EXPECT_EQ(Logger().GetLastLogSting(), "");
    // Asking for the last log creates the folder when it is missing, so a first run with nothing
    // saved gives an empty text and no error.
    EXPECT_TRUE(std::filesystem::is_directory(LogsFolder()));
}

TEST_F(GameLoggerFilesTest, AnUnreadableLogGivesAnErrorText)
{
    LogRecord log;
    auto missing = LogsFolder() / "gone.logzc";
    std::string text = Logger().LoadLog(missing);
    // rfind with position 0 tests for a prefix. The rest of the text is left open, as the wording
    // of the failure isn't fixed here.
    EXPECT_EQ(text.rfind("Error LoadLog " + missing.string() + "\r\n", 0), 0u);
    ASSERT_EQ(log.Texts(engine::LogLevel::Error).size(), 1u);
    EXPECT_EQ(log.Texts(engine::LogLevel::Error).front().rfind("[GameLogger] Error LoadLog" + missing.string() + "\r\n", 0),
        0u);
}

TEST_F(GameLoggerFilesTest, AnUnusableFolderFailsQuietly)
{
    std::filesystem::create_directories(Folder());
    // A plain file takes the folder's path, so the folder can be neither created nor listed.
    std::ofstream(LogsFolder()) << "a file where the folder should be";
    LogRecord log;
    // A failed save writes no log line at all, while a failed listing further down writes one
    // error and returns an empty list.
    EXPECT_NO_THROW(Logger().Save());
    EXPECT_TRUE(log.Lines().empty());

    EXPECT_TRUE(Logger().GetFileNamesSavedLogs().empty());
    ASSERT_EQ(log.Texts(engine::LogLevel::Error).size(), 1u);
    EXPECT_EQ(log.Texts(engine::LogLevel::Error).front().rfind("[GameLogger] Error GetFileNamesSavedLogs\r\n", 0), 0u);
}

TEST_F(GameLoggerFilesTest, GameLogUploadsGoThroughTheGameRequestManager)
{
    Logger().HandleLog("older run", "", LogType::Log);
    auto saved = SaveAndTick();
    Logger().SendGameLogs(true, "support");
    ASSERT_EQ(GameUploader.Logs.size(), 1u);
    EXPECT_EQ(GameUploader.Logs[0].Name, std::optional<std::string>("support"));
    // Comparing after the upload works because sending adds no message to the current log.
    EXPECT_EQ(GameUploader.Logs[0].Text, Logger().GetLogsSting(true));

    Logger().SendLastLogs();
    ASSERT_EQ(GameUploader.Logs.size(), 2u);
    EXPECT_EQ(GameUploader.Logs[1].Text, Logger().GetLastLogSting());
    EXPECT_FALSE(GameUploader.Logs[1].Name.has_value());

    // Neither of these two calls may reach the uploader: the first is made while the game isn't
    // alive, the second also with no uploader to be had.
    Game::Alive = false;
    Logger().SendLastLogs();
    GameUploaderPresent = false;
    Logger().SendGameLogs(false, std::nullopt);
    EXPECT_EQ(GameUploader.Logs.size(), 2u);
}

TEST_F(GameLoggerFilesTest, DisposeStopsListeningAndSaves)
{
    Logger().StartLogging();
    GameLogger::info("last words");
    Logger().Dispose();
    GameLogger::info("unheard");

    auto names = Logger().GetFileNamesSavedLogs();
    ASSERT_EQ(names.size(), 1u);
    EXPECT_NE(Read(names.front()).find("last words"), std::string::npos);
    // Messages stay readable after Dispose(), and "unheard" is not among them because listening
    // had already ended.
    EXPECT_EQ(Logger().Messages().back().Message, "last words");
}

} // namespace
