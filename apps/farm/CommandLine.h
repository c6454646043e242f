#pragma once
// The client's command line:
//   farm [--server URL] [--data-dir DIR] [--headless] [--frames N | --seconds S]
//        [--fixed-step MS] [--seed N] [--screenshot FILE] [--input-script FILE]
//        [--size WIDTHxHEIGHT] [--log-level debug|info|warning|error] [--no-designed-waits]

#include "engine/core/Log.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

struct WindowSize {
    int Width = 0;
    int Height = 0;
    bool operator==(const WindowSize&) const = default;
};

struct CommandLine {
    std::optional<std::string> Server;
    std::optional<std::string> DataDir;
    bool Headless = false;
    std::optional<int> Frames;
    std::optional<double> Seconds;
    std::optional<int> FixedStepMs;
    // Seeds the game's source of chance, so that a run can be repeated.
    std::optional<std::uint32_t> Seed;
    std::optional<std::string> Screenshot;
    std::optional<std::string> InputScript;
    // The window's (or the off-screen frame's) size in pixels; the engine's default without it.
    std::optional<WindowSize> Size;
    engine::LogLevel LogLevel = engine::LogLevel::Info;
    // Skips the start's fades and frame waits, so that a timing run sees the client's own work.
    bool NoDesignedWaits = false;
    bool Help = false;

    // Fills `error` with a one-line reason and returns nothing when the arguments are wrong.
    static std::optional<CommandLine> Parse(const std::vector<std::string>& args, std::string& error);
    static const char* Usage();
};
