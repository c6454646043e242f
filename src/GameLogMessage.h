#pragma once
// One message of the session's log as the game logger keeps and saves it.

#include "engine/json/Mapper.h"

#include <chrono>
#include <optional>
#include <string>
#include <tuple>

// The engine log's levels, numbered as saved logs and crash reports carry them.
enum class LogType { Error = 0, Assert = 1, Warning = 2, Log = 3, Exception = 4 };

class GameLogMessage {
public:
    LogType Type = LogType::Log;
    // Seconds since the application started.
    float Time = 0.0f;
    // The game time of the message, to the second (UTC); not saved.
    std::chrono::sys_seconds Date{};
    std::string Message;
    // Kept only for errors and exceptions (see GameLogger::HandleLog).
    std::optional<std::string> Stacktrace;

    // The level's name, Time, Message and Stacktrace, one per line.
    std::string ToString() const;
    // "MM/dd/yyyy HH:mm:ss <tag> <message>", then a line feed and the stack trace
    // when there is one: the line the watchdog receives.
    std::string ToFlashString() const;

    // "Error", "Assert", "Warning", "Log", "Exception"; "Unknown" for any other value.
    static std::string_view LevelName(LogType level);
    // "[Error]", "[Assert]", "[W]", "[I]", "[Exception]"; empty for any other value.
    static std::string_view LevelTag(LogType level);
};

ENGINE_JSON_RECORD(GameLogMessage);
