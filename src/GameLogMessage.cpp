/*
 * Turns one log message into text in two layouts, a multi-line one and the watchdog's single line,
 * and lists the fields its JSON form carries. Both layouts read the message without changing it
 * and share the level tables; the JSON mapping is separate from them and leaves out Date.
 */
#include "GameLogMessage.h"

#include "engine/json/RecordCodec.h"

#include <charconv>
#include <ctime>

namespace {

// The shortest text that reads back as the same float.
std::string FloatText(float value)
{
    char text[32];
    // to_chars writes no terminating zero, so the returned end pointer gives the text its length.
    auto written = std::to_chars(text, text + sizeof text, value);
    return std::string(text, written.ptr);
}

// Invariant short date and long time: "MM/dd/yyyy HH:mm:ss".
std::string DateTimeText(std::chrono::sys_seconds date)
{
    std::time_t seconds = static_cast<std::time_t>(date.time_since_epoch().count());
    std::tm parts{};
    gmtime_r(&seconds, &parts);
    char text[32];
    std::strftime(text, sizeof text, "%m/%d/%Y %H:%M:%S", &parts);
    return text;
}

} // namespace

std::string GameLogMessage::ToString() const
{
    // A missing stack trace still leaves the last line feed: level Log, time 1.5 and message "hi"
    // give "Log\n1.5\nhi\n".
    return std::string(LevelName(Type)) + "\n" + FloatText(Time) + "\n" + Message + "\n" + Stacktrace.value_or("");
}

std::string GameLogMessage::ToFlashString() const
{
    std::string line = DateTimeText(Date) + " " + std::string(LevelTag(Type)) + " " + Message;
    // A trace that is present but empty counts as none, so the line gets no trailing line feed.
    if (Stacktrace && !Stacktrace->empty()) {
        line += "\n" + *Stacktrace;
    }
    return line;
}

std::string_view GameLogMessage::LevelName(LogType level)
{
    switch (level) {
    case LogType::Error: return "Error";
    case LogType::Assert: return "Assert";
    case LogType::Warning: return "Warning";
    case LogType::Log: return "Log";
    case LogType::Exception: return "Exception";
    }
    return "Unknown";
}

std::string_view GameLogMessage::LevelTag(LogType level)
{
    switch (level) {
    case LogType::Error: return "[Error]";
    case LogType::Assert: return "[Assert]";
    case LogType::Warning: return "[W]";
    case LogType::Log: return "[I]";
    case LogType::Exception: return "[Exception]";
    }
    return "";
}

template <>
struct engine::json::Mapping<GameLogMessage> {
    static constexpr auto Fields = std::make_tuple(Field("Type", &GameLogMessage::Type),
        Field("t", &GameLogMessage::Time), Field("m", &GameLogMessage::Message),
        Field("s", &GameLogMessage::Stacktrace));
};

template struct engine::json::RecordCodec<GameLogMessage>;
