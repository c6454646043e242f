// The built client against the development server: the player leaves the game
// for a few seconds and comes back. The pause time goes to the server on every
// return; an absence longer than the settings' delayed-exit time reloads the
// game, softly or in full as the settings say, and the player is back on the
// farm with the loading chain run again.

#include "integration/DevServerProcess.h"
#include "integration/FarmScriptRun.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <iterator>
#include <string>
#include <vector>

namespace {

constexpr const char* SCRIPT = "wait-loaded\nbackground 3\nwait 1\nwait-loaded\nquit\n";

struct ReturnCase {
    const char* Scenario;
    // The reload's first log line, or none when the absence is too short for one.
    const char* ReloadLine;
    // The completion the reload ends with, and how often the run logs it.
    const char* Completion;
    std::size_t Completions;
};

class ReturnReloadScriptTest : public ::testing::TestWithParam<ReturnCase> {};

std::size_t Count(const std::string& text, const std::string& line)
{
    std::size_t count = 0;
    for (std::size_t at = text.find(line); at != std::string::npos; at = text.find(line, at + 1)) {
        ++count;
    }
    return count;
}

TEST_P(ReturnReloadScriptTest, AnAbsenceSendsThePauseTimeAndALongOneReloads)
{
    const ReturnCase& item = GetParam();
    DevServerProcess server;
    DevServerProcess::Options options;
    if (*item.Scenario != '\0') {
        options.Arguments = {"--scenario", item.Scenario};
    }
    server.Start(options);
    FarmScriptRun run("return-reload");
    std::string output;
    ASSERT_EQ(run.Play(server, SCRIPT, 120, output, {"--log-level", "debug"}), 0) << output;

    const std::vector<std::string> commands = FarmScriptRun::Commands(server);
    const auto sleep = std::find(commands.begin(), commands.end(), "sleep");
    ASSERT_NE(sleep, commands.end()) << "the pause time goes out on the return";
    const std::vector<std::string> after(std::next(sleep), commands.end());
    const bool chainAgain = std::find(after.begin(), after.end(), "server") != after.end()
        && std::find(after.begin(), after.end(), "info") != after.end();
    if (item.ReloadLine == nullptr) {
        EXPECT_EQ(output.find("[RELOADER] RunAutoReload"), std::string::npos) << output;
        EXPECT_FALSE(chainAgain);
        return;
    }
    EXPECT_NE(output.find("[RELOADER] RunAutoReload app was inactive for"), std::string::npos) << output;
    EXPECT_NE(output.find(item.ReloadLine), std::string::npos) << output;
    EXPECT_TRUE(chainAgain) << "the reload runs the loading chain again";
    EXPECT_EQ(Count(output, item.Completion), item.Completions) << output;
}

INSTANTIATE_TEST_SUITE_P(Absences, ReturnReloadScriptTest,
    ::testing::Values(ReturnCase{"", nullptr, nullptr, 0},
        ReturnCase{"account-return-reload", "[RELOADER] Start Soft Game Reload", "OnSoftLoadComplete", 1},
        // The first load's completion and the reload's.
        ReturnCase{"account-return-hard-reload", "[RELOADER] Start Reload Game", "OnLoadComplete", 2}),
    [](const ::testing::TestParamInfo<ReturnCase>& info) {
        const std::string name = *info.param.Scenario == '\0' ? "stock" : info.param.Scenario;
        std::string id;
        for (char c : name) {
            if (c != '-') {
                id += c;
            }
        }
        return id;
    });

} // namespace
