/*
 * Collects the session's log messages in memory, reports errors as crashes and writes the session
 * to a file when disposed. Engine messages enter through a log sink, are handled on the thread
 * that subscribed it, and pass from HandleLog to the message list and, for errors, to ReportCrash.
 * Crash uploads wait for Init and are spaced by a delay, while the game uploads go straight to
 * their own uploader. Reports are built from the message list and the saved files, whose names
 * sort by time. StartLogging must run before engine messages are kept.
 */
#include "GameLogger.h"

#include "Core/GameTime.h"
#include "Events/EventController.h"
#include "Game.h"
#include "Network/Queries/ILogUploader.h"
#include "Platform/DebugConsole/IDebugConsole.h"
#include "Platform/Mobile/WatchDog/IWatchDog.h"
#include "Utils/Utils.h"

#include "engine/core/Time.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <ctime>
#include <fstream>
#include <sstream>
#include <stdexcept>

namespace {

// Engine messages that are known noise and never make a crash report.
constexpr std::array<std::string_view, 7> DEFAULT_NOT_SEND_CRASHES = {
    "Detected premature end of a FCM message buffer",
    "FCM buffer verification failed",
    "Status is pending\\. Return the pending future",
    "Trying to add .* for graphic rebuild while we are already inside a graphic rebuild loop\\. This is not supported\\.",
    "Screen position out of view frustum",
    "abnormal mesh bounds - most likely it has some invalid vertices",
    "Unable to load GUID for",
};

constexpr std::string_view SEND_LOGS_COMMAND = "sendlogs";
constexpr std::string_view SEND_LOGS_DESCRIPTION = "SendLogs(bool all)";
constexpr std::string_view SECTION_RULE = "=========================================";
constexpr std::string_view NEW_LINE = "\n";

LogType ToLogType(engine::LogLevel level)
{
    switch (level) {
    case engine::LogLevel::Error: return LogType::Error;
    case engine::LogLevel::Assert: return LogType::Assert;
    case engine::LogLevel::Warning: return LogType::Warning;
    case engine::LogLevel::Debug:
    case engine::LogLevel::Info: return LogType::Log;
    }
    return LogType::Log;
}

// Looks at the first argument alone, ignoring case: "TRUE" and "1" give true, while "yes" or no
// argument gives false.
bool IsTrueArgument(const std::vector<std::string>& arguments)
{
    if (arguments.empty()) {
        return false;
    }
    std::string word = arguments.front();
    // tolower is undefined for negative values, so each character goes in as unsigned char.
    std::ranges::transform(word, word.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return word == "true" || word == "1";
}

std::string ReadWholeFile(const std::filesystem::path& path)
{
    std::ifstream file(path, std::ios::binary);
    if (!file) {
        throw std::runtime_error("Could not open " + path.string());
    }
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

} // namespace

GameLogger::GameLogger(std::filesystem::path persistentFolder, Context context)
    : _persistentFolder(std::move(persistentFolder))
    , _context(std::move(context))
    , _messageReceived(
          [this] {
              // The subscribing thread becomes the one whose messages are handled at once.
              // Messages from other threads are queued for the game's update, so the message list
              // is not touched from those threads.
              _thread = std::this_thread::get_id();
              // The sink and the queued calls hold a weak handle, because a queued call can run
              // after the logger is destroyed; the lock then fails and the message is dropped.
              std::weak_ptr<GameLogger*> self = _self;
              _logSink = engine::Log::AddSink([self, thread = _thread](engine::LogLevel level, std::string_view text) {
                  if (std::this_thread::get_id() == thread) {
                      if (auto logger = self.lock()) {
                          (*logger)->OnEngineLog(level, text);
                      }
                      return;
                  }
                  // The text is copied into the queued call, since the view may no longer be valid
                  // when the update runs it.
                  Game::ExecuteOnUpdate([self, level, line = std::string(text)] {
                      if (auto logger = self.lock()) {
                          (*logger)->OnEngineLog(level, line);
                      }
                  });
              });
          },
          [this] { engine::Log::RemoveSink(_logSink); })
    , _self(std::make_shared<GameLogger*>(this))
    , _thread(std::this_thread::get_id())
{
    _messages.reserve(MESSAGES_CAPACITY);
    for (std::string_view pattern : DEFAULT_NOT_SEND_CRASHES) {
        AddPattern(std::string(pattern));
    }
}

GameLogger::~GameLogger()
{
    // After Dispose these two steps run a second time, so both have to stay harmless when
    // repeated.
    RemoveListeners();
    StopLogging();
}

// These writers don't touch the message list themselves. The text goes to the engine log and comes
// back through the sink to HandleLog, so without a subscription it is not kept here.
void GameLogger::debug(std::string_view text) { engine::Log::Write(engine::LogLevel::Debug, text); }
void GameLogger::info(std::string_view text) { engine::Log::Write(engine::LogLevel::Info, text); }
void GameLogger::warning(std::string_view text) { engine::Log::Write(engine::LogLevel::Warning, text); }
void GameLogger::error(std::string_view text) { engine::Log::Write(engine::LogLevel::Error, text); }
void GameLogger::Assert(std::string_view) {}

void GameLogger::process(std::string_view text, exLogType level)
{
    switch (level) {
    case exLogType::Error: error(text); return;
    case exLogType::Assert: Assert(text); return;
    case exLogType::Warning: warning(text); return;
    case exLogType::Log:
    case exLogType::Info: info(text); return;
    }
    info(text);
}

void GameLogger::Init(int maxCrushForSession, const std::string& url)
{
    MAX_CRASH_FOR_SESSION = maxCrushForSession;
    // The uploader must be set before the promise resolves, because uploads waiting on the promise
    // read it. A later Init replaces the limit and the uploader but does not resolve again.
    _queryManager = _context.MakeCrashUploader ? _context.MakeCrashUploader(url) : nullptr;
    if (_initPromise.IsPending()) {
        _initPromise.Resolve();
    }
}

void GameLogger::StartLogging()
{
    _messageReceived.Subscribe();
    auto& rejections = engine::UnhandledPromiseRejection();
    // Removing the handler first keeps a repeated StartLogging from reporting each rejection
    // twice.
    rejections.Remove(this);
    rejections.Add([this](int id, const std::string& name,
                       const std::exception_ptr& error) { PromiseOnUnhandledException(id, name, error); },
        this);
    if (IDebugConsole* console = Console()) {
        // The command captures this logger, so StopLogging has to remove it before the logger goes
        // away.
        console->AddCommand(std::string(SEND_LOGS_COMMAND), std::string(SEND_LOGS_DESCRIPTION),
            [this](const std::vector<std::string>& arguments) { SendLogs(IsTrueArgument(arguments)); });
    }
}

void GameLogger::StopLogging()
{
    _messageReceived.Unsubscribe();
    engine::UnhandledPromiseRejection().Remove(this);
    if (IDebugConsole* console = Console()) {
        console->RemoveCommand(std::string(SEND_LOGS_COMMAND));
    }
}

void GameLogger::AddListeners()
{
    EventController::AddListener(
        EventController::EventDelegate<GameEvents::CrashSkipParsed>(this, &GameLogger::OnCrashesToIgnoreParsed));
}

void GameLogger::RemoveListeners()
{
    // At quit the bus may already be gone, and with it every listener.
    if (EventController::Instance() == nullptr) {
        return;
    }
    EventController::RemoveListener(
        EventController::EventDelegate<GameEvents::CrashSkipParsed>(this, &GameLogger::OnCrashesToIgnoreParsed));
}

// Engine messages arrive without a stack trace, so two of them with the same text count as the
// same crash in ReportCrash.
void GameLogger::OnEngineLog(engine::LogLevel level, std::string_view text) { HandleLog(text, {}, ToLogType(level)); }

// Keeps the message, feeds it to the watchdog, and takes errors and exceptions
// (every message while a report is being prepared) down the crash road: skip
// patterns, the per-session count, the player's switch, the limit, one report
// per message and trace, then the upload.
void GameLogger::HandleLog(std::string_view message, std::string_view stacktrace, LogType level)
{
    bool crashLevel = level == LogType::Error || level == LogType::Exception;
    GameLogMessage entry;
    entry.Type = level;
    entry.Time = static_cast<float>(engine::Time::UnscaledNow());
    entry.Date = std::chrono::sys_seconds(std::chrono::seconds(GameTime::Now()));
    entry.Message = std::string(message);
    if (!stacktrace.empty() && (crashLevel || saveInfoStackTrace)) {
        entry.Stacktrace = std::string(stacktrace);
    }
    IWatchDog* watchDog = _context.WatchDog ? _context.WatchDog() : nullptr;
    if (watchDog != nullptr) {
        watchDog->Log(entry.ToFlashString());
    }
    // Appending comes before the crash check so that a report sent for this message contains it.
    // The entry is moved away here, and the code below goes on with the original views.
    Append(std::move(entry));
    // The flag covers the notice that ReportCrash writes for a blocked message. That notice comes
    // back here through the sink, and while HasCrashLog is set it would otherwise start another
    // crash check.
    if (_writingBlockedWarning || !(HasCrashLog || crashLevel)) {
        return;
    }
    ReportCrash(message, stacktrace);
}

void GameLogger::ReportCrash(std::string_view message, std::string_view stacktrace)
{
    // Blocked messages leave before the counter, so they use up none of the session's limit.
    if (IsBlocked(message)) {
        _writingBlockedWarning = true;
        warning(BLOCKED_WARNING);
        _writingBlockedWarning = false;
        return;
    }
    // Counts every unblocked crash, including repeats and those the player's setting refuses. With
    // a limit of 3, the same error three times uses it up, and a different fourth error is not
    // reported.
    ++_curCrashesForSession;
    // A setting that is not known yet counts as a refusal.
    std::optional<bool> allowed = _context.PlayerCrashLog ? _context.PlayerCrashLog() : std::nullopt;
    std::pair<std::string, std::string> key(message, stacktrace);
    if (!allowed.value_or(false) || _curCrashesForSession > MAX_CRASH_FOR_SESSION || _reportedCrashes.contains(key)) {
        return;
    }
    // While this is set, messages of any level go down the crash road. The key is stored before
    // sending, so the same message logged again during the upload stops at the check above.
    HasCrashLog = true;
    _reportedCrashes.insert(std::move(key));
    // Reached when the count equals the limit, as higher counts have already returned. The note is
    // appended directly, so it neither reaches the watchdog nor counts as a crash, and it goes in
    // before sending so that the report can include it.
    if (_curCrashesForSession >= MAX_CRASH_FOR_SESSION) {
        GameLogMessage note;
        note.Type = LogType::Error;
        note.Time = static_cast<float>(engine::Time::UnscaledNow());
        note.Date = std::chrono::sys_seconds(std::chrono::seconds(GameTime::Now()));
        note.Message = std::string(CRASH_LIMIT_NOTE);
        Append(std::move(note));
    }
    SendLogs(false);
    HasCrashLog = false;
}

void GameLogger::Append(GameLogMessage message)
{
    _messages.push_back(std::move(message));
    // At capacity a block is cut from the middle: the first TRIM_START messages stay, as do the
    // newest ones after the block. TRIM_START plus TRIM_COUNT must not exceed MESSAGES_CAPACITY,
    // or the erased range would run past the end.
    if (_messages.size() >= MESSAGES_CAPACITY) {
        auto first = _messages.begin() + static_cast<std::ptrdiff_t>(TRIM_START);
        _messages.erase(first, first + static_cast<std::ptrdiff_t>(TRIM_COUNT));
    }
}

bool GameLogger::IsBlocked(std::string_view message) const
{
    // Patterns may match anywhere in the head, but text past PATTERN_TEXT_LIMIT is not searched,
    // which bounds the cost on long messages.
    std::string_view head = message.substr(0, PATTERN_TEXT_LIMIT);
    return std::ranges::any_of(_notSendCrashes, [head](const CrashPattern& pattern) {
        try {
            return std::regex_search(head.begin(), head.end(), pattern.Expression);
        } catch (const std::regex_error&) {
            // A search that the regex library gives up on counts as no match, so the message can
            // still be reported.
            return false;
        }
    });
}

void GameLogger::AddPattern(const std::string& pattern)
{
    // Compiles the pattern once, ahead of any search. One that does not compile is left out with a
    // warning, and the others keep working.
    try {
        _notSendCrashes.push_back({pattern, std::regex(pattern)});
    } catch (const std::regex_error& failure) {
        warning("[GameLogger] Crash pattern skipped, it does not compile: " + pattern + " (" + failure.what() + ")");
    }
}

void GameLogger::OnCrashesToIgnoreParsed(const GameEvents::CrashSkipParsed& event)
{
    for (const std::string& pattern : event.Crashes) {
        // Compares pattern texts, so the built-in patterns and repeats within the same event are
        // not added twice.
        bool known = std::ranges::any_of(
            _notSendCrashes, [&pattern](const CrashPattern& existing) { return existing.Text == pattern; });
        if (!known) {
            AddPattern(pattern);
        }
    }
}

// Writes the rejection as an ordinary error, which returns through the sink and takes the crash
// road. The promise's name is part of the text, so the same exception from two differently named
// promises makes two distinct crashes.
void GameLogger::PromiseOnUnhandledException(int, const std::string& name, const std::exception_ptr& error)
{
    // C++ exceptions carry no stack trace: the promise's name tells where it came from.
    GameLogger::error("[Logger] Promise Exception: " + engine::DescribeException(error) + "\n" + name);
}

void GameLogger::SendLogs(bool sendAll)
{
    if (!Game::Alive) {
        return;
    }
    std::int64_t now = GameTime::Now();
    // The delay has to be exceeded, not just reached: with a last send at 100 and a delay of 10, a
    // call at 110 is dropped and one at 111 passes.
    if (now <= _lastLogsTime + CrashlogDelay) {
        return;
    }
    _lastLogsTime = now;
    // Before Init the upload waits on the promise. The report text is built when the upload runs,
    // so it also holds messages logged while waiting.
    _initPromise.Done([this, sendAll] { UploadCrashLog(sendAll); });
}

void GameLogger::UploadCrashLog(bool sendAll)
{
    if (_queryManager) {
        _queryManager->SendCrashLog(GetLogsSting(sendAll), std::nullopt);
    }
}

// Uses the game's uploader, so neither the crash delay nor Init applies here; without an uploader
// nothing is built or sent.
void GameLogger::SendGameLogs(bool sendAll, const std::optional<std::string>& name)
{
    if (ILogUploader* uploader = GameUploader()) {
        uploader->SendLog(GetLogsSting(sendAll), name);
    }
}

void GameLogger::SendLastLogs()
{
    if (!Game::Alive) {
        return;
    }
    if (ILogUploader* uploader = GameUploader()) {
        // With no saved log the text is empty, and the uploader is still called with it.
        uploader->SendLog(GetLastLogSting(), std::nullopt);
    }
}

std::string GameLogger::GetLogsSting(bool sendAll)
{
    // The running session comes first, followed by the saved sessions from newest to oldest when
    // all are wanted.
    std::vector<LogFile> logs{GetCurrentLogFile()};
    if (sendAll) {
        std::vector<LogFile> saved = GetSavedLogFiles();
        logs.insert(logs.end(), std::make_move_iterator(saved.begin()), std::make_move_iterator(saved.end()));
    }
    return GenerateLogString(logs);
}

std::string GameLogger::GetLastLogSting()
{
    std::vector<LogFile> saved = GetSavedLogFiles();
    if (saved.empty()) {
        return {};
    }
    // The saved list starts with the newest file, so its front is the latest saved session.
    return GenerateLogString({saved.front()});
}

GameLogger::LogFile GameLogger::GetCurrentLogFile() { return {"Current Log: " + LocalTimeFileName(), MessagesJson()}; }

std::vector<GameLogger::LogFile> GameLogger::GetSavedLogFiles()
{
    std::vector<std::filesystem::path> names = GetFileNamesSavedLogs();
    std::vector<LogFile> logs;
    // The names are sorted oldest first, so walking them backwards puts the newest log first.
    for (auto name = names.rbegin(); name != names.rend(); ++name) {
        try {
            logs.push_back({"Saved Log: " + std::filesystem::absolute(*name).string(), LoadLog(*name)});
        } catch (const std::exception&) {
            continue;
        }
    }
    return logs;
}

std::string GameLogger::GenerateLogString(const std::vector<LogFile>& logs)
{
    std::string text;
    for (const LogFile& log : logs) {
        // Each section is the title between two rules, a blank line, the log text and another
        // blank line.
        text.append(SECTION_RULE).append(" ").append(log.Title).append(" ").append(SECTION_RULE).append(NEW_LINE);
        text.append(NEW_LINE).append(log.Text).append(NEW_LINE).append(NEW_LINE);
    }
    return text;
}

std::filesystem::path GameLogger::GetLogsPath() const { return _persistentFolder / LOGS_FOLDER; }

std::vector<std::filesystem::path> GameLogger::GetFileNamesSavedLogs()
{
    try {
        return ListSavedLogs();
    } catch (const std::exception& failure) {
        // The failure is logged as an error, so it can itself become a crash report; callers just
        // see an empty list.
        error(std::string("[GameLogger] Error GetFileNamesSavedLogs\r\n") + failure.what());
        return {};
    }
}

std::string GameLogger::LoadLog(const std::filesystem::path& filename)
{
    try {
        std::filesystem::create_directories(GetLogsPath());
        return ReadWholeFile(filename);
    } catch (const std::exception& failure) {
        error("[GameLogger] Error LoadLog" + filename.string() + "\r\n" + failure.what());
        // The failure text stands in for the file's contents, so a report shows which log could
        // not be read.
        return "Error LoadLog " + filename.string() + "\r\n" + failure.what();
    }
}

void GameLogger::Save()
{
    try {
        std::vector<std::filesystem::path> files = ListSavedLogs();
        auto kept = static_cast<std::size_t>(std::max(MaxLogs, 0));
        // Makes room for the file about to be written: with MaxLogs 3 and five files, the three
        // oldest go and the new one makes three. A limit of zero or less removes all the saved
        // logs, and the empty check ends the loop.
        while (!files.empty() && files.size() >= kept) {
            std::filesystem::remove(files.front());
            files.erase(files.begin());
        }
        // The folder exists by now because ListSavedLogs creates it. Names go down to the second,
        // so a second save within the same second overwrites the first.
        std::ofstream file(GetLogsPath() / LocalTimeFileName(), std::ios::binary | std::ios::trunc);
        file << MessagesJson();
    } catch (const std::exception&) {
        return;
    }
}

void GameLogger::Dispose()
{
    RemoveListeners();
    StopLogging();
    // Saving comes last, once the sink is removed, so the messages logged up to that point are in
    // the file.
    Save();
}

std::string GameLogger::GetMessagesAsString() const
{
    std::string text;
    for (const GameLogMessage& message : _messages) {
        text += message.ToString();
    }
    return text;
}

std::string GameLogger::getClassNameFromStackTrace(std::string_view stacktrace)
{
    if (stacktrace.empty()) {
        return {};
    }
    try {
        std::vector<std::string_view> lines = Utils::Split(stacktrace, '\n');
        // The name is taken from the third line, so a shorter trace gives an empty result.
        if (lines.size() < 3) {
            return {};
        }
        static const std::regex pattern{std::string(PATTERN)};
        std::string_view line = lines[2].substr(0, PATTERN_TEXT_LIMIT);
        std::match_results<std::string_view::const_iterator> match;
        if (!std::regex_search(line.begin(), line.end(), match, pattern)) {
            return {};
        }
        std::string found = match.str();
        // The folders are cut before the extension, so a dot in a folder name does no harm: a
        // match of "a.b\Foo.cs" becomes "Foo.cs" and then "Foo".
        std::size_t slash = found.rfind('\\');
        if (slash != std::string::npos) {
            found.erase(0, slash + 1);
        }
        return found.substr(0, found.find('.'));
    } catch (const std::exception& failure) {
        error(std::string("[GameLogger] getClassNameFromStackTrace ") + failure.what());
        return {};
    }
}

std::string_view GameLogger::getLogTypeChar(LogType level)
{
    switch (level) {
    case LogType::Error: return "E";
    case LogType::Assert: return "A";
    case LogType::Warning: return "W";
    case LogType::Log: return "D";
    case LogType::Exception: return "I";
    }
    return "D";
}

ILogUploader* GameLogger::GameUploader() const { return _context.GameUploader ? _context.GameUploader() : nullptr; }

IDebugConsole* GameLogger::Console() const { return _context.DebugConsole ? _context.DebugConsole() : nullptr; }

std::string GameLogger::LocalTimeFileName() const
{
    auto now = _context.Clock ? _context.Clock() : std::chrono::system_clock::now();
    std::time_t seconds = std::chrono::system_clock::to_time_t(now);
    std::tm parts{};
    localtime_r(&seconds, &parts);
    char name[32];
    // Zero-padded parts from year down to second make the alphabetical order of names the order of
    // their local times, which ListSavedLogs relies on.
    std::strftime(name, sizeof name, "%Y-%m-%d_%H-%M-%S", &parts);
    return std::string(name) + std::string(LOG_EXTENSION);
}

std::vector<std::filesystem::path> GameLogger::ListSavedLogs()
{
    std::filesystem::path folder = GetLogsPath();
    // directory_iterator throws on a missing folder, so the folder is created first.
    std::filesystem::create_directories(folder);
    std::vector<std::filesystem::path> files;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        // Subfolders and files with another extension stay off the list, so Save does not delete
        // them either.
        if (entry.is_regular_file() && entry.path().extension() == LOG_EXTENSION) {
            files.push_back(entry.path());
        }
    }
    std::ranges::sort(files, [](const auto& left, const auto& right) { return left.filename() < right.filename(); });
    return files;
}

std::string GameLogger::MessagesJson() const { return engine::json::ToText(_messages, engine::json::Indent::Indented); }
