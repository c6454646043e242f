// The built client against the development server, played by an input
// script: the server queues windows at start-up, and after loading each
// entry's window opens by itself, the next one once it is closed.

#include "integration/DevServerProcess.h"
#include "integration/FarmScriptRun.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace {

struct QueuedWindows {
    const char* Name;
    const char* Scenario;
    // Waits for each window in turn, closing the ones before the last.
    const char* Script;
};

class QueuedStartWindowsScriptTest : public ::testing::TestWithParam<QueuedWindows> {
protected:
    QueuedStartWindowsScriptTest() { _server.Start({{"--scenario", GetParam().Scenario}, {}}); }

    DevServerProcess _server;
    FarmScriptRun _run{GetParam().Scenario};
};

TEST_P(QueuedStartWindowsScriptTest, EachQueuedWindowOpensAfterLoadingInTurn)
{
    const std::filesystem::path shot
        = std::filesystem::temp_directory_path() / (std::string("queued-") + GetParam().Name + ".png");
    std::filesystem::remove(shot);
    std::string output;
    const int status = _run.Play(
        _server, std::string("wait-loaded\n") + GetParam().Script + "wait 1\nscreenshot " + shot.string() + "\nquit\n", 90, output);
    ASSERT_EQ(status, 0) << output;
    EXPECT_TRUE(std::filesystem::exists(shot));
}

INSTANTIATE_TEST_SUITE_P(StartUp, QueuedStartWindowsScriptTest,
    ::testing::Values(
        // The festival's entry window, then the update notice once it is closed.
        QueuedWindows{"story_event", "story-event-start-window",
            "wait-ui EventEnterWindow\nwait 1\nkey Escape\nwait-ui UpdateAvailableWindow\n"},
        // The ended fair's reward, through a tap the queue makes on the farm's airship.
        QueuedWindows{"fair_reward", "attractions-fair-start-window", "wait-ui AirshipRewardWindow\n"}),
    [](const ::testing::TestParamInfo<QueuedWindows>& info) { return std::string(info.param.Name); });

} // namespace
