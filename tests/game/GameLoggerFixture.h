/*
 * Gives the logger tests a GameLogger whose surroundings they control. The logger reaches out
 * through the functions in its Context, and these read the fixture's public fields at each call,
 * so a test can flip a switch or move a clock halfway through and the next message sees it. What
 * the logger sends ends up in the recorders, where the test reads it.
 */
#pragma once
// A logger on a fresh main loop with a temporary persistent folder, a settable
// game clock and wall clock, a signed-in player whose crash switch is on, and
// recording stand-ins for the request managers, the watchdog and the console.

#include "game/GameLoopFixture.h"

#include "Core/GameTime.h"
#include "Game.h"
#include "GameLogger.h"
#include "Network/Queries/ILogUploader.h"
#include "Platform/DebugConsole/DebugConsoleStandIn.h"
#include "Platform/Mobile/WatchDog/WatchDogStandIn.h"

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <unistd.h>

class RecordingUploader : public ILogUploader {
public:
    struct Upload {
        std::string Text;
        std::optional<std::string> Name;
    };

    void SendLog(const std::string& logText, const std::optional<std::string>& name) override
    {
        Logs.push_back({logText, name});
    }
    void SendCrashLog(const std::string& logText, const std::optional<std::string>& name) override
    {
        // The upload is stored before the callback runs, so a line logged from inside the callback
        // finds this one already counted.
        Crashes.push_back({logText, name});
        if (OnCrashUpload) {
            OnCrashUpload();
        }
    }

    std::vector<Upload> Logs;
    std::vector<Upload> Crashes;
    // Runs inside each crash upload, as a request manager logging its send would.
    std::function<void()> OnCrashUpload;
};

class GameLoggerFixture : public GameLoopFixture {
protected:
    static constexpr std::int64_t GAME_START = 1'766'743'200; // 2025-12-26 10:00:00 UTC
    static constexpr const char* CRASH_URL = "http://127.0.0.1/crash/";

    GameLoggerFixture()
    {
        // Process id and counter together keep folders apart, both between test processes running
        // side by side and between fixtures in one process.
        static int folderNumber = 0;
        _folder = std::filesystem::temp_directory_path()
            / ("farm-logger-" + std::to_string(::getpid()) + "-" + std::to_string(++folderNumber));
        std::filesystem::remove_all(_folder);
        GameTime::Reset();
        GameTime::SetDeviceClock([this] { return _gameNow; });
        GameTime::SetDirty();
        Game::Alive = true;
        // These limits are static and tests change them, so each fixture sets them again.
        GameLogger::CrashlogDelay = 60;
        GameLogger::MaxLogs = 3;
        // Built last, once the clock and the limits are in place.
        _logger = std::make_unique<GameLogger>(_folder, MakeContext());
    }

    ~GameLoggerFixture() override
    {
        // The logger goes first, as its Context functions capture this fixture and its files lie
        // in the folder removed below.
        _logger.reset();
        Game::Alive = false;
        GameTime::Reset();
        std::filesystem::remove_all(_folder);
    }

    GameLogger::Context MakeContext()
    {
        GameLogger::Context context;
        context.MakeCrashUploader = [this](const std::string& url) {
            CrashUrls.push_back(url);
            auto uploader = std::make_unique<RecordingUploader>();
            // The logger owns the uploader and the fixture keeps a bare pointer, which stays null
            // until the logger asks for one.
            CrashUploader = uploader.get();
            return uploader;
        };
        context.GameUploader = [this]() -> ILogUploader* { return GameUploaderPresent ? &GameUploader : nullptr; };
        context.PlayerCrashLog = [this] { return PlayerSwitch; };
        context.WatchDog = [this]() -> IWatchDog* { return WatchDogRuns ? &WatchDog : nullptr; };
        context.DebugConsole = [this]() -> IDebugConsole* { return &Console; };
        context.Clock = [this] { return WallNow; };
        return context;
    }

    // Moves game time on, past the crash-upload delay by default.
    void Later(std::int64_t seconds = 61)
    {
        // The default of 61 is one second more than CrashlogDelay, because after exactly 60
        // seconds an upload is still held back.
        _gameNow += seconds;
        GameTime::SetDirty();
    }

    GameLogger& Logger() { return *_logger; }
    const std::filesystem::path& Folder() const { return _folder; }

    std::vector<std::string> MessageTexts() const
    {
        std::vector<std::string> texts;
        for (const auto& message : _logger->Messages()) {
            texts.push_back(message.Message);
        }
        return texts;
    }

    // Three states: no value stands for no player, false for a player whose switch is off.
    std::optional<bool> PlayerSwitch = true;
    bool GameUploaderPresent = true;
    bool WatchDogRuns = true;
    RecordingUploader GameUploader;
    RecordingUploader* CrashUploader = nullptr;
    std::vector<std::string> CrashUrls;
    WatchDogStandIn WatchDog;
    DebugConsoleStandIn Console;
    // Starts at the same moment as the game clock but moves separately: Later() leaves it alone.
    std::chrono::system_clock::time_point WallNow{std::chrono::seconds(GAME_START)};

private:
    std::int64_t _gameNow = GAME_START;
    std::filesystem::path _folder;
    std::unique_ptr<GameLogger> _logger;
};
