/*
 * Checks how CommandLine::Parse turns an argument list into settings, covering a full set of
 * options, an empty list and a table of refusals. Each test goes through one helper, which hands
 * back the optional result and, on request, the error text. A refusal is expected to give no
 * result and an exact one-line reason.
 */
#include "CommandLine.h"

#include <gtest/gtest.h>

namespace {

std::optional<CommandLine> ParseArgs(std::vector<std::string> args, std::string* errorOut = nullptr)
{
    std::string error;
    auto line = CommandLine::Parse(args, error);
    // Copied on success as well as on failure, so a caller's earlier text is always replaced.
    if (errorOut) {
        *errorOut = error;
    }
    return line;
}

TEST(CommandLineTest, ReadsEveryOption)
{
    // --seconds is left out because it cannot be combined with --frames. --headless stands
    // directly before another option, which shows that it takes no value.
    auto line = ParseArgs({"--server", "http://127.0.0.1:8080/", "--data-dir", "/tmp/d", "--headless", "--frames", "3",
        "--fixed-step", "16", "--seed", "7", "--screenshot", "out.png", "--input-script", "play.txt", "--size", "1024x768",
        "--log-level", "debug", "--no-designed-waits"});
    // Stops the test here on a refusal, since the lines below dereference the optional.
    ASSERT_TRUE(line);
    EXPECT_EQ(line->Server, "http://127.0.0.1:8080/");
    EXPECT_EQ(line->DataDir, "/tmp/d");
    EXPECT_TRUE(line->Headless);
    EXPECT_EQ(line->Frames, 3);
    EXPECT_EQ(line->FixedStepMs, 16);
    EXPECT_EQ(line->Seed, 7u);
    EXPECT_EQ(line->Screenshot, "out.png");
    EXPECT_EQ(line->InputScript, "play.txt");
    // The outer parentheses keep the comma inside the braces from splitting the macro's arguments.
    EXPECT_EQ(line->Size, (WindowSize{1024, 768}));
    EXPECT_EQ(line->LogLevel, engine::LogLevel::Debug);
    EXPECT_TRUE(line->NoDesignedWaits);
}

TEST(CommandLineTest, DefaultsWithoutArguments)
{
    auto line = ParseArgs({});
    ASSERT_TRUE(line);
    EXPECT_FALSE(line->Headless);
    EXPECT_FALSE(line->Frames);
    EXPECT_FALSE(line->Seconds);
    EXPECT_FALSE(line->Size);
    EXPECT_EQ(line->LogLevel, engine::LogLevel::Info);
    EXPECT_FALSE(line->NoDesignedWaits) << "a player's run keeps the start's fades";
}

TEST(CommandLineTest, RefusesBadArgumentsWithOneLineReason)
{
    // Values must match as a whole: "3x" is refused despite its leading 3, and "1024x768x2"
    // despite its valid start. The --frames 2 with --seconds 1.5 row is refused for the pairing,
    // not for either value.
    const std::vector<std::pair<std::vector<std::string>, std::string>> cases = {
        {{"--frames"}, "--frames needs a value"},
        {{"--frames", "x"}, "bad value for --frames: x"},
        {{"--frames", "0"}, "bad value for --frames: 0"},
        {{"--frames", "3x"}, "bad value for --frames: 3x"},
        {{"--seconds", "-1"}, "bad value for --seconds: -1"},
        {{"--seed", "-1"}, "bad value for --seed: -1"},
        {{"--log-level", "loud"}, "bad value for --log-level: loud"},
        {{"--input-script"}, "--input-script needs a value"},
        {{"--size", "1024"}, "bad value for --size: 1024"},
        {{"--size", "1024x"}, "bad value for --size: 1024x"},
        {{"--size", "x768"}, "bad value for --size: x768"},
        {{"--size", "0x768"}, "bad value for --size: 0x768"},
        {{"--size", "1024x-768"}, "bad value for --size: 1024x-768"},
        {{"--size", "1024X768"}, "bad value for --size: 1024X768"},
        {{"--size", "1024x768x2"}, "bad value for --size: 1024x768x2"},
        {{"--size", "99999x768"}, "bad value for --size: 99999x768"},
        {{"--frames", "2", "--seconds", "1.5"}, "--frames and --seconds exclude each other"},
        {{"--colour"}, "unknown option --colour"},
    };
    for (const auto& [args, reason] : cases) {
        std::string error;
        // The streamed reason tells which row failed, and EXPECT lets the remaining rows run.
        EXPECT_FALSE(ParseArgs(args, &error)) << reason;
        EXPECT_EQ(error, reason);
    }
}

} // namespace
