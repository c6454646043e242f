/*
 * Turns the program's arguments into a CommandLine value, or into a one-line reason for refusing
 * them. Parse walks the arguments once, handling the plain switches itself and looking up the
 * options that take a value in a table of small readers. These readers write straight into the
 * result and lean on the helpers above for numbers, sizes and log levels. The first bad argument
 * ends the walk, and the partly filled result is dropped with it.
 */
#include "CommandLine.h"

#include <charconv>
#include <functional>
#include <map>

namespace {

// Accepts the text only when the number uses up all of it: "12" passes, while "12ms" stops at the
// "m" and fails. Empty text, a leading space or plus sign, and a number too large for the type
// fail too, as does a minus sign for an unsigned type such as the seed's.
template <typename Number>
bool ParseNumber(const std::string& text, Number& value)
{
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, value);
    return ec == std::errc() && ptr == end;
}

std::optional<engine::LogLevel> ParseLevel(const std::string& text)
{
    static const std::map<std::string, engine::LogLevel> levels = {
        {"debug", engine::LogLevel::Debug},
        {"info", engine::LogLevel::Info},
        {"warning", engine::LogLevel::Warning},
        {"error", engine::LogLevel::Error},
    };
    auto found = levels.find(text);
    return found == levels.end() ? std::nullopt : std::optional(found->second);
}

// "1024x768": two positive whole numbers, none larger than a frame the renderer can hold.
std::optional<WindowSize> ParseSize(const std::string& text)
{
    constexpr int largest = 8192;
    auto cross = text.find('x');
    if (cross == std::string::npos) {
        return std::nullopt;
    }
    WindowSize size;
    // The split is at the first "x", so "10x20x30" leaves "20x30" as the height, which fails as a
    // number.
    if (!ParseNumber(text.substr(0, cross), size.Width) || !ParseNumber(text.substr(cross + 1), size.Height)) {
        return std::nullopt;
    }
    if (size.Width <= 0 || size.Height <= 0 || size.Width > largest || size.Height > largest) {
        return std::nullopt;
    }
    return size;
}

} // namespace

const char* CommandLine::Usage()
{
    return "usage: farm [--server URL] [--data-dir DIR] [--headless] [--frames N | --seconds S] "
           "[--fixed-step MS] [--seed N] [--screenshot FILE] [--input-script FILE] [--size WIDTHxHEIGHT] "
           "[--log-level debug|info|warning|error] [--no-designed-waits]";
}

std::optional<CommandLine> CommandLine::Parse(const std::vector<std::string>& args, std::string& error)
{
    CommandLine line;
    // Each option that takes a value reads it and says whether it was acceptable.
    const std::map<std::string, std::function<bool(const std::string&)>> valued = {
        {"--server", [&](const std::string& v) { line.Server = v; return !v.empty(); }},
        {"--data-dir", [&](const std::string& v) { line.DataDir = v; return !v.empty(); }},
        {"--frames", [&](const std::string& v) { return ParseNumber(v, line.Frames.emplace()) && *line.Frames > 0; }},
        {"--seconds", [&](const std::string& v) { return ParseNumber(v, line.Seconds.emplace()) && *line.Seconds > 0; }},
        {"--fixed-step", [&](const std::string& v) { return ParseNumber(v, line.FixedStepMs.emplace()) && *line.FixedStepMs > 0; }},
        {"--seed", [&](const std::string& v) { return ParseNumber(v, line.Seed.emplace()); }},
        {"--screenshot", [&](const std::string& v) { line.Screenshot = v; return !v.empty(); }},
        {"--input-script", [&](const std::string& v) { line.InputScript = v; return !v.empty(); }},
        {"--size", [&](const std::string& v) { line.Size = ParseSize(v); return line.Size.has_value(); }},
        {"--log-level", [&](const std::string& v) {
             auto level = ParseLevel(v);
             line.LogLevel = level.value_or(engine::LogLevel::Info);
             return level.has_value();
         }},
    };
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        if (arg == "--headless") {
            line.Headless = true;
            continue;
        }
        if (arg == "--no-designed-waits") {
            line.NoDesignedWaits = true;
            continue;
        }
        // Help does not end the walk, so a wrong argument after it still makes the whole parse
        // fail.
        if (arg == "--help" || arg == "-h") {
            line.Help = true;
            continue;
        }
        auto option = valued.find(arg);
        if (option == valued.end()) {
            error = "unknown option " + arg;
            return std::nullopt;
        }
        if (i + 1 >= args.size()) {
            error = arg + " needs a value";
            return std::nullopt;
        }
        // Stepping the index here keeps the value from being read as an option on the next turn.
        const std::string& value = args[++i];
        if (!option->second(value)) {
            error = "bad value for " + arg + ": " + value;
            return std::nullopt;
        }
    }
    // Checked after the walk, so the order of the two options does not matter.
    if (line.Frames && line.Seconds) {
        error = "--frames and --seconds exclude each other";
        return std::nullopt;
    }
    return line;
}
