#pragma once
// The game's one logger. It keeps every message of the engine log for the
// session, saves them to the "Logs" folder when the game goes to the background
// or quits, feeds each to the hang watchdog, turns errors into crash reports for
// the crash endpoint, and builds the log texts that the request manager uploads.
// Main thread only: lines logged on other threads reach it through the game's
// main-thread queue.

#include "Events/GameEvents.h"
#include "GameLogMessage.h"
#include "Subscriber.h"

#include "engine/core/Log.h"
#include "engine/core/Promise.h"

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <exception>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <regex>
#include <set>
#include <string>
#include <string_view>
#include <thread>
#include <utility>
#include <vector>

class IDebugConsole;
class ILogUploader;
class IWatchDog;

// The game's own level names, as game code hands a level to `process`.
enum class exLogType { Error = 0, Assert = 1, Warning = 2, Log = 3, Info = 4 };

class GameLogger {
public:
    // What the logger reaches beyond itself. Any link may be empty, or give
    // null, while the game has not made that piece yet.
    struct Context {
        // The logger's own request manager for crash uploads, aimed at the address given.
        std::function<std::unique_ptr<ILogUploader>(const std::string& url)> MakeCrashUploader;
        // The game's request manager (Game.Network's).
        std::function<ILogUploader*()> GameUploader;
        // The signed-in player's crash-report switch; none while no player is signed in.
        std::function<std::optional<bool>()> PlayerCrashLog;
        // The running watchdog.
        std::function<IWatchDog*()> WatchDog;
        // The in-game debug console.
        std::function<IDebugConsole*()> DebugConsole;
        // The wall clock that names saved files (in local time); the system clock when empty.
        std::function<std::chrono::system_clock::time_point()> Clock;
    };

    // One log as the upload text shows it.
    struct LogFile {
        std::string Title;
        std::string Text;
    };

    static constexpr std::size_t MESSAGES_CAPACITY = 4096;
    // A full list drops this many messages from the middle, keeping the session's first ones.
    static constexpr std::size_t TRIM_START = 2048;
    static constexpr std::size_t TRIM_COUNT = 1024;
    // Crash patterns look at this many characters of a message at most: the
    // standard regular-expression search recurses once per character and
    // overflows the stack on messages of about a hundred thousand.
    static constexpr std::size_t PATTERN_TEXT_LIMIT = 4096;
    static constexpr std::string_view PATTERN = "at .*cs";
    static constexpr std::string_view LOGS_FOLDER = "Logs";
    static constexpr std::string_view LOG_EXTENSION = ".logzc";
    static constexpr std::string_view CRASH_LIMIT_NOTE = "CrashForSession = MaxCrashForSession";
    static constexpr std::string_view BLOCKED_WARNING = "Send CrashLogs Blocked from Inner Dictionary";

    // Least seconds between two crash uploads; the start-up answer's "crashlog_tm" replaces it.
    static inline int CrashlogDelay = 60;
    // Most saved log files.
    static inline int MaxLogs = 3;

    // Most crash reports per session; replaced by Init.
    int MAX_CRASH_FOR_SESSION = 20;
    // Keep the stack traces of every level, not only of errors and exceptions.
    bool saveInfoStackTrace = false;
    // Set while a crash report is being prepared.
    bool HasCrashLog = false;

    // Saved logs go to `persistentFolder`/Logs.
    explicit GameLogger(std::filesystem::path persistentFolder, Context context = {});
    // Stops listening; saving is Dispose's.
    virtual ~GameLogger();
    GameLogger(const GameLogger&) = delete;
    GameLogger& operator=(const GameLogger&) = delete;

    // The level functions: each writes to the engine log, from where HandleLog receives it.
    static void debug(std::string_view text);
    static void info(std::string_view text);
    static void warning(std::string_view text);
    static void error(std::string_view text);
    // Writes nothing. (Named so because `assert` is the standard library's macro.)
    static void Assert(std::string_view text);
    static void process(std::string_view text, exLogType level);

    // Sets the crash limit, makes the crash-upload request manager for `url`, and
    // releases the crash uploads waiting for it.
    void Init(int maxCrushForSession, const std::string& url);
    // Listens to the engine log and to unhandled promise rejections, and adds the
    // console command "sendlogs". The calling thread becomes the logger's thread.
    void StartLogging();
    void StopLogging();
    // Listens to the event bus for the crash texts to skip; needs the bus.
    void AddListeners();
    void RemoveListeners();

    // Keeps one message and reports it as a crash when it is one (see the .cpp).
    void HandleLog(std::string_view message, std::string_view stacktrace, LogType level);
    void PromiseOnUnhandledException(int id, const std::string& name, const std::exception_ptr& error);

    // A crash upload of the current log (and of the saved ones when `sendAll`),
    // at most once per CrashlogDelay seconds of game time, sent once Init has run.
    void SendLogs(bool sendAll);
    // Uploads the logs now through the game's request manager.
    void SendGameLogs(bool sendAll, const std::optional<std::string>& name);
    // Uploads the newest saved log through the game's request manager.
    void SendLastLogs();

    // The current log and, when `sendAll`, every saved log after it, newest first.
    std::string GetLogsSting(bool sendAll);
    std::string GetCurrentLog() { return GetLogsSting(false); }
    // The newest saved log alone; empty when there is none.
    std::string GetLastLogSting();
    LogFile GetCurrentLogFile();
    // Newest first; a file whose pair cannot be made is left out.
    std::vector<LogFile> GetSavedLogFiles();
    static std::string GenerateLogString(const std::vector<LogFile>& logs);

    std::filesystem::path GetLogsPath() const;
    // The saved logs, oldest first; empty (and an error logged) when the folder cannot be read.
    std::vector<std::filesystem::path> GetFileNamesSavedLogs();
    // The file's text, or an error text when it cannot be read.
    std::string LoadLog(const std::filesystem::path& filename);
    // Writes the session's messages to a new file, keeping at most MaxLogs files;
    // gives up silently on any failure.
    void Save();
    // Stops listening and saves.
    virtual void Dispose();

    std::string GetMessagesAsString() const;
    const std::vector<GameLogMessage>& Messages() const { return _messages; }
    int CrashesForSession() const { return _curCrashesForSession; }

    // The file named on the third line of a stack trace, without its extension; empty when there is none.
    static std::string getClassNameFromStackTrace(std::string_view stacktrace);
    // "E", "A", "W", "D", "I" for the levels Error to Exception; "D" otherwise.
    static std::string_view getLogTypeChar(LogType level);

    // Adds the event's patterns that are not known yet, in order.
    void OnCrashesToIgnoreParsed(const GameEvents::CrashSkipParsed& event);

private:
    struct CrashPattern {
        std::string Text;
        std::regex Expression;
    };

    void OnEngineLog(engine::LogLevel level, std::string_view text);
    void Append(GameLogMessage message);
    void ReportCrash(std::string_view message, std::string_view stacktrace);
    bool IsBlocked(std::string_view message) const;
    void AddPattern(const std::string& pattern);
    void UploadCrashLog(bool sendAll);
    ILogUploader* GameUploader() const;
    IDebugConsole* Console() const;
    std::string LocalTimeFileName() const;
    std::vector<std::filesystem::path> ListSavedLogs();
    std::string MessagesJson() const;

    std::filesystem::path _persistentFolder;
    Context _context;
    Subscriber _messageReceived;
    int _logSink = 0;
    // Lets a line queued from another thread find out whether the logger still exists.
    std::shared_ptr<GameLogger*> _self;
    std::thread::id _thread;
    std::vector<GameLogMessage> _messages;
    int _curCrashesForSession = 0;
    engine::Promise<void> _initPromise;
    std::unique_ptr<ILogUploader> _queryManager;
    // Crashes already reported, by message and stack trace together: errors
    // here rarely carry a trace, and a trace alone would let one trace-less
    // report silence every later one.
    std::set<std::pair<std::string, std::string>> _reportedCrashes;
    std::int64_t _lastLogsTime = 0;
    std::vector<CrashPattern> _notSendCrashes;
    // Set while the blocked-crash warning is written, so that the warning never
    // takes the crash road itself (a server pattern may match it).
    bool _writingBlockedWarning = false;
};
