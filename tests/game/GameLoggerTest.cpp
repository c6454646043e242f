/*
 * Follows a line from the engine log into the logger's message list and, for errors, on to the
 * crash upload. The road between is tested gate by gate: blocked texts, repeats, the session
 * limit, the delay, the player's switch and the state of the game. Many crash tests change message
 * and game time between errors, so that only the gate under test can stop a report. Init provides
 * the crash uploader and StartLogging connects the engine log, while HandleLog works without the
 * latter.
 */
#include "game/GameLoggerFixture.h"

#include "Events/EventController.h"
#include "Events/GameEvents.h"
#include "Subscriber.h"

#include "engine/core/Promise.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

namespace {

class GameLoggerTest : public GameLoggerFixture {
protected:
    // Goes straight to HandleLog, so a test can give its own trace and needs no StartLogging().
    void Error(const std::string& text, const std::string& trace = "")
    {
        Logger().HandleLog(text, trace, LogType::Error);
    }
    std::size_t Uploads() const { return CrashUploader == nullptr ? 0 : CrashUploader->Crashes.size(); }
};

TEST_F(GameLoggerTest, KeepsEngineLinesWithTheirLevelOnlyWhileLogging)
{
    GameLogger::info("before");
    Logger().StartLogging();
    // The frame moves the message time to 0.5, while the date comes from the game clock, which
    // stays at GAME_START.
    Frame(0.5f);
    GameLogger::debug("d");
    GameLogger::info("i");
    GameLogger::warning("w");
    engine::Log::Write(engine::LogLevel::Assert, "a");
    GameLogger::error("e");
    Logger().StopLogging();
    GameLogger::info("after");

    const auto& messages = Logger().Messages();
    ASSERT_EQ(MessageTexts(), (std::vector<std::string>{"d", "i", "w", "a", "e"}));
    std::vector<LogType> types;
    for (const auto& message : messages) {
        types.push_back(message.Type);
    }
    // Debug and info lines are both kept as LogType::Log, so their difference is lost in the list.
    EXPECT_EQ(types, (std::vector<LogType>{LogType::Log, LogType::Log, LogType::Warning, LogType::Assert,
                         LogType::Error}));
    EXPECT_FLOAT_EQ(messages.front().Time, 0.5f);
    EXPECT_EQ(messages.front().Date.time_since_epoch().count(), GAME_START);
}

TEST_F(GameLoggerTest, LevelFunctionsWriteTheMappedEngineLevel)
{
    struct Case {
        exLogType Level;
        std::vector<engine::LogLevel> Written;
    };
    const std::vector<Case> cases = {
        {exLogType::Error, {engine::LogLevel::Error}},
        {exLogType::Assert, {}},
        {exLogType::Warning, {engine::LogLevel::Warning}},
        {exLogType::Log, {engine::LogLevel::Info}},
        {exLogType::Info, {engine::LogLevel::Info}},
    };
    for (const Case& item : cases) {
        // A new record for each case, so lines of earlier levels don't count. Assert is the one
        // level that must write nothing.
        LogRecord log;
        GameLogger::process("text", item.Level);
        std::vector<engine::LogLevel> written;
        for (const auto& [level, text] : log.Lines()) {
            written.push_back(level);
        }
        EXPECT_EQ(written, item.Written) << static_cast<int>(item.Level);
    }
    LogRecord log;
    GameLogger::Assert("never");
    EXPECT_TRUE(log.Lines().empty());
}

TEST_F(GameLoggerTest, KeepsStackTracesOfErrorsAndExceptionsOnly)
{
    struct Case {
        LogType Level;
        bool SaveInfo;
        bool Kept;
    };
    const std::vector<Case> cases = {
        {LogType::Error, false, true},
        {LogType::Exception, false, true},
        {LogType::Warning, false, false},
        {LogType::Log, false, false},
        {LogType::Assert, false, false},
        {LogType::Log, true, true},
    };
    for (const Case& item : cases) {
        // With this switch on, a plain Log line keeps its trace too, as the last case shows.
        Logger().saveInfoStackTrace = item.SaveInfo;
        Logger().HandleLog("message", "at Trace", item.Level);
        EXPECT_EQ(Logger().Messages().back().Stacktrace.has_value(), item.Kept) << static_cast<int>(item.Level);
    }
    Logger().HandleLog("no trace", "", LogType::Error);
    EXPECT_FALSE(Logger().Messages().back().Stacktrace.has_value());
}

TEST_F(GameLoggerTest, AFullListDropsTheMiddleAndKeepsTheSessionStart)
{
    // 4095 messages still fit. The next one makes 4096 and triggers the cut: the first 2048 stay,
    // the 1024 from m2048 to m3071 go, and the last 1024 stay, which gives 3072. Index 2048
    // therefore holds m3072.
    for (int i = 0; i < 4095; ++i) {
        Logger().HandleLog("m" + std::to_string(i), "", LogType::Log);
    }
    EXPECT_EQ(Logger().Messages().size(), 4095u);

    Logger().HandleLog("m4095", "", LogType::Log);
    const auto& messages = Logger().Messages();
    ASSERT_EQ(messages.size(), 3072u);
    EXPECT_EQ(messages[0].Message, "m0");
    EXPECT_EQ(messages[2047].Message, "m2047");
    EXPECT_EQ(messages[2048].Message, "m3072");
    EXPECT_EQ(messages.back().Message, "m4095");
}

TEST_F(GameLoggerTest, FeedsEveryMessageToARunningWatchdog)
{
    Logger().HandleLog("careful", "", LogType::Warning);
    Error("boom", "at A\nat B");
    EXPECT_EQ(WatchDog.Lines(),
        (std::deque<std::string>{"12/26/2025 10:00:00 [W] careful", "12/26/2025 10:00:00 [Error] boom\nat A\nat B"}));

    // The watchdog is looked up for each message, so one that stops running gets no further lines.
    WatchDogRuns = false;
    Logger().HandleLog("unseen", "", LogType::Log);
    EXPECT_EQ(WatchDog.Lines().size(), 2u);
}

TEST_F(GameLoggerTest, AnErrorUploadsTheCurrentLogThroughTheCrashManager)
{
    Logger().Init(20, CRASH_URL);
    Logger().StartLogging();
    GameLogger::info("before");
    GameLogger::warning("only a warning");
    EXPECT_EQ(Uploads(), 0u);

    GameLogger::error("boom");
    EXPECT_EQ(CrashUrls, std::vector<std::string>{CRASH_URL});
    // The upload happens inside the error call, without a frame in between, and its text already
    // contains the error that caused it.
    ASSERT_EQ(Uploads(), 1u);
    const auto& upload = CrashUploader->Crashes.front();
    EXPECT_FALSE(upload.Name.has_value());
    EXPECT_EQ(upload.Text.rfind("========================================= Current Log: ", 0), 0u);
    EXPECT_NE(upload.Text.find("\"m\": \"before\""), std::string::npos);
    EXPECT_NE(upload.Text.find("\"m\": \"boom\""), std::string::npos);
    // The flag for a waiting report is down again once the report has been sent.
    EXPECT_FALSE(Logger().HasCrashLog);
    EXPECT_EQ(Logger().CrashesForSession(), 1);
}

TEST_F(GameLoggerTest, KnownNoiseIsBlockedWithAWarning)
{
    Logger().Init(20, CRASH_URL);
    Logger().StartLogging();
    GameLogger::error("Unable to load GUID for 'Assets/x'");
    GameLogger::error("Trying to add Text (UnityEngine.UI.Text) for graphic rebuild while we are already inside a "
                      "graphic rebuild loop. This is not supported.");
    EXPECT_EQ(Uploads(), 0u);
    // A blocked message leaves the session count alone, unlike the reports held back by the
    // player's switch, which do count.
    EXPECT_EQ(Logger().CrashesForSession(), 0);
    EXPECT_EQ(Logger().Messages().back().Message, "Send CrashLogs Blocked from Inner Dictionary");
    EXPECT_EQ(Logger().Messages().back().Type, LogType::Warning);
}

TEST_F(GameLoggerTest, OneReportPerMessageAndTrace)
{
    Logger().Init(20, CRASH_URL);
    Error("NullReference", "at Farm.Map");
    // Waiting past the delay leaves the repeat itself as the only reason for the missing upload.
    // The same message with another trace counts as a new crash.
    Later();
    Error("NullReference", "at Farm.Map");
    EXPECT_EQ(Uploads(), 1u);

    Later();
    Error("NullReference", "at Farm.Shop");
    EXPECT_EQ(Uploads(), 2u);
}

TEST_F(GameLoggerTest, ErrorsWithoutTraceAreReportedPerMessage)
{
    Logger().Init(20, CRASH_URL);
    Error("first failure");
    // With no trace to compare, the message alone tells crashes apart.
    Later();
    Error("second failure");
    Later();
    Error("second failure");
    EXPECT_EQ(Uploads(), 2u);
}

TEST_F(GameLoggerTest, ReportsStopAtTheSessionLimitWithANoteOnTheLast)
{
    Logger().Init(20, CRASH_URL);
    for (int i = 1; i <= 22; ++i) {
        // Each error comes after the delay, so the limit of 20 is all that stops crashes 21 and
        // 22. The counter still goes on to 22.
        Later();
        Error("crash " + std::to_string(i));
    }
    ASSERT_EQ(Uploads(), 20u);
    const std::string note = "\"m\": \"CrashForSession = MaxCrashForSession\"";
    // Index 18 is the 19th report and has no note; index 19 is the 20th and last, and its text
    // tells the reader that later crashes won't appear.
    EXPECT_EQ(CrashUploader->Crashes[18].Text.find(note), std::string::npos);
    EXPECT_NE(CrashUploader->Crashes[19].Text.find(note), std::string::npos);
    EXPECT_EQ(Logger().CrashesForSession(), 22);
}

TEST_F(GameLoggerTest, UploadsAreSpacedByTheDelay)
{
    Logger().Init(20, CRASH_URL);
    Error("first");
    Error("second");
    EXPECT_EQ(Uploads(), 1u);

    // The delay must be exceeded, not just reached: at 60 seconds nothing is sent, at 61 the next
    // error goes out.
    Later(60);
    Error("at the delay");
    EXPECT_EQ(Uploads(), 1u);
    Later(1);
    Error("past the delay");
    EXPECT_EQ(Uploads(), 2u);
}

TEST_F(GameLoggerTest, AnErrorBeforeInitIsUploadedAtInitWithTheLogOfThatMoment)
{
    Logger().StartLogging();
    GameLogger::error("early");
    GameLogger::info("meanwhile");
    EXPECT_EQ(CrashUploader, nullptr);

    // The waiting error is sent by Init itself. The log is put together at that moment, so it
    // includes "meanwhile", which was written after the error.
    Logger().Init(5, CRASH_URL);
    ASSERT_EQ(Uploads(), 1u);
    EXPECT_NE(CrashUploader->Crashes.front().Text.find("\"m\": \"meanwhile\""), std::string::npos);
    EXPECT_EQ(Logger().MAX_CRASH_FOR_SESSION, 5);
}

TEST_F(GameLoggerTest, NoReportWithoutAPlayerWhoseSwitchIsOnOrOutsideTheGame)
{
    Logger().Init(20, CRASH_URL);
    // Each error below has its own text, so none can be taken for a repeat of another.
    PlayerSwitch = std::nullopt;
    Error("no player");
    PlayerSwitch = false;
    Later();
    Error("switch off");
    EXPECT_EQ(Uploads(), 0u);
    // Both errors were counted although neither was sent: the count goes up before the player's
    // switch has its say.
    EXPECT_EQ(Logger().CrashesForSession(), 2);

    PlayerSwitch = true;
    Game::Alive = false;
    Later();
    Error("not alive");
    EXPECT_EQ(Uploads(), 0u);
}

TEST_F(GameLoggerTest, LinesLoggedWhileAReportIsPreparedTakeTheCrashRoad)
{
    Logger().Init(20, CRASH_URL);
    Logger().StartLogging();
    // Set after Init, because the uploader doesn't exist before. The lambda logs a line in the
    // middle of the upload, as sending a request can do.
    CrashUploader->OnCrashUpload = [] { GameLogger::debug("[QueryManager] Send Log -> crash_log.php"); };
    GameLogger::error("boom");
    EXPECT_EQ(Uploads(), 1u);
    // The nested line is only a debug line, yet it counts as a second crash because a report is
    // under way. It must not start a second upload.
    EXPECT_EQ(Logger().CrashesForSession(), 2);
    EXPECT_EQ(Logger().Messages().back().Message, "[QueryManager] Send Log -> crash_log.php");
}

TEST_F(GameLoggerTest, APatternMatchingTheBlockedWarningDoesNotLoop)
{
    Logger().Init(20, CRASH_URL);
    Logger().StartLogging();
    // "Send" matches the nested line and also the warning logged when a line is blocked. If that
    // warning were checked and blocked in turn, each warning would bring the next without end;
    // exactly one is expected.
    Logger().OnCrashesToIgnoreParsed(GameEvents::CrashSkipParsed({"Send"}));
    CrashUploader->OnCrashUpload = [] { GameLogger::debug("[QueryManager] Send Log"); };
    GameLogger::error("boom");
    EXPECT_EQ(Uploads(), 1u);
    int warnings = 0;
    for (const auto& text : MessageTexts()) {
        warnings += text == GameLogger::BLOCKED_WARNING ? 1 : 0;
    }
    EXPECT_EQ(warnings, 1);
}

TEST_F(GameLoggerTest, LongMessagesAreMatchedWithoutOverflowingTheStack)
{
    Logger().Init(20, CRASH_URL);
    Logger().OnCrashesToIgnoreParsed(GameEvents::CrashSkipParsed({"never.*here"}));
    // A matcher that recurses for each character could run out of stack on 200,000 of them. The
    // text begins like a known noise message but doesn't match it, so it must still be uploaded.
    Error("Trying to add " + std::string(200'000, 'x'));
    EXPECT_EQ(Uploads(), 1u);
}

TEST_F(GameLoggerTest, CrashTextsToSkipComeFromTheEventBus)
{
    // The bus has to exist before AddListeners() and TriggerEvent() can use it.
    Game::Create();
    EventController::Create();
    Logger().Init(20, CRASH_URL);
    Logger().StartLogging();
    Logger().AddListeners();
    LogRecord log;
    // The last pattern has an unclosed group. It is dropped with a single warning, and the others
    // from the same event still apply.
    EventController::TriggerEvent(
        GameEvents::CrashSkipParsed({"Shader \\d+ failed", "Unable to load GUID for", "([unclosed"}));
    ASSERT_EQ(log.Texts(engine::LogLevel::Warning).size(), 1u);
    EXPECT_EQ(log.Texts(engine::LogLevel::Warning).front().rfind(
                  "[GameLogger] Crash pattern skipped, it does not compile: ([unclosed", 0),
        0u);

    // The pattern covers just the start of this text, so a match on a part of the message is
    // enough to block it.
    GameLogger::error("Shader 12 failed to compile");
    EXPECT_EQ(Uploads(), 0u);

    Logger().RemoveListeners();
    // Sent after the listeners were removed, so this pattern never reaches the logger and the
    // error is uploaded.
    EventController::TriggerEvent(GameEvents::CrashSkipParsed({"Texture missing"}));
    GameLogger::error("Texture missing: grass");
    EXPECT_EQ(Uploads(), 1u);
}

TEST_F(GameLoggerTest, UnhandledPromiseRejectionsAreLoggedAsErrors)
{
    Logger().StartLogging();
    // Done() ends the chain with nobody handling the rejection, which hands it to the global
    // handler that StartLogging() installed. The promise's name goes on a line after the error
    // text.
    engine::Promise<void>::Rejected(std::make_exception_ptr(std::runtime_error("no answer")))
        .WithName("LoadStatic")
        .Done();
    ASSERT_FALSE(Logger().Messages().empty());
    EXPECT_EQ(Logger().Messages().back().Message, "[Logger] Promise Exception: no answer\nLoadStatic");
    EXPECT_EQ(Logger().Messages().back().Type, LogType::Error);

    Logger().StopLogging();
    EXPECT_FALSE(engine::UnhandledPromiseRejection().HasHandlers());
}

TEST_F(GameLoggerTest, TheConsoleCommandSendsLogs)
{
    Logger().StartLogging();
    ASSERT_TRUE(Console.HasCommand("sendlogs"));
    EXPECT_EQ(Console.DescriptionOf("sendlogs"), "SendLogs(bool all)");
    // Saved first, so that the argument "true" has a stored log to add. Init must come before the
    // command too, as the command sends through the crash uploader.
    Logger().Save();
    Logger().Init(20, CRASH_URL);

    EXPECT_TRUE(Console.Run("sendlogs", {"true"}));
    ASSERT_EQ(Uploads(), 1u);
    EXPECT_NE(CrashUploader->Crashes.front().Text.find("Saved Log: "), std::string::npos);

    Logger().StopLogging();
    // StopLogging() takes the command away again, just as it removes the rejection handler.
    EXPECT_FALSE(Console.HasCommand("sendlogs"));
}

TEST_F(GameLoggerTest, LinesFromOtherThreadsArriveOnTheNextFrame)
{
    Game::Create();
    Logger().StartLogging();
    std::thread worker([] { GameLogger::info("from worker"); });
    // After the join the worker has certainly written its line, so the empty list below means that
    // the line is being held for the main thread, not that it is late.
    worker.join();
    EXPECT_TRUE(MessageTexts().empty());

    Frame();
    EXPECT_EQ(MessageTexts(), std::vector<std::string>{"from worker"});
}

TEST_F(GameLoggerTest, ClassNameFromStackTrace)
{
    struct Case {
        std::string Trace;
        std::string Expected;
    };
    // The name is taken from the source path on the third line of the trace, without folders and
    // extension: MapLoader.cs gives MapLoader. Fewer lines, or a third line with no path, give an
    // empty text.
    const std::vector<Case> cases = {
        {"", ""},
        {"NullReferenceException\n  at Farm.Map.Load ()", ""},
        {"NullReferenceException\n  at Game.Init ()\n  at Farm.Map.Load () [0x00001] in "
         "C:\\Projects\\Farm\\Assets\\Scripts\\Map\\MapLoader.cs:42\n",
            "MapLoader"},
        {"a\nb\n  at Farm.Map.Load () <no source>", ""},
    };
    for (const Case& item : cases) {
        EXPECT_EQ(GameLogger::getClassNameFromStackTrace(item.Trace), item.Expected) << item.Trace;
    }
}

TEST_F(GameLoggerTest, LogTypeChars)
{
    // Exception gives I, and a value outside the enum falls back to D, the letter that Log has.
    const std::vector<std::pair<LogType, std::string>> cases = {
        {LogType::Error, "E"},
        {LogType::Assert, "A"},
        {LogType::Warning, "W"},
        {LogType::Log, "D"},
        {LogType::Exception, "I"},
        {static_cast<LogType>(7), "D"},
    };
    for (const auto& [level, expected] : cases) {
        EXPECT_EQ(GameLogger::getLogTypeChar(level), expected);
    }
}

TEST(SubscriberTest, EachActionRunsOnceUntilTheOtherHasRun)
{
    int subscribed = 0;
    int unsubscribed = 0;
    Subscriber subscriber([&] { ++subscribed; }, [&] { ++unsubscribed; });
    // Does nothing, as a new Subscriber starts out unsubscribed. Of the six calls here three take
    // effect: the first Subscribe, the Unsubscribe after it and the last Subscribe, which gives
    // the counts 2 and 1.
    subscriber.Unsubscribe();
    subscriber.Subscribe();
    subscriber.Subscribe();
    EXPECT_TRUE(subscriber.Subscribed());
    subscriber.Unsubscribe();
    subscriber.Unsubscribe();
    subscriber.Subscribe();
    EXPECT_EQ(subscribed, 2);
    EXPECT_EQ(unsubscribed, 1);
}

} // namespace
