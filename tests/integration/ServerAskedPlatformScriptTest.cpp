// The built client against the development server in the scenarios where the
// server asks something of the phone platform at start-up: "account-watchdog"
// starts the hang watchdog with its report address, "account-rate-us-window"
// runs the store's review and goes on with the window queue at once.

#include "integration/DevServerProcess.h"
#include "integration/FarmScriptRun.h"

#include "engine/json/Value.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

// How often `text` occurs in `output`.
int Count(const std::string& output, const std::string& text)
{
    int count = 0;
    for (auto at = output.find(text); at != std::string::npos; at = output.find(text, at + text.size())) {
        ++count;
    }
    return count;
}

// The line of `output` that holds `text`, empty without one.
std::string LineWith(const std::string& output, const std::string& text)
{
    const auto at = output.find(text);
    if (at == std::string::npos) {
        return {};
    }
    const auto start = output.rfind('\n', at);
    const auto end = output.find('\n', at);
    return output.substr(start == std::string::npos ? 0 : start + 1, end == std::string::npos ? end : end - start - 1);
}

// The acts of every behaviour log the server received.
std::vector<std::string> Acts(const DevServerProcess& server)
{
    std::vector<std::string> acts;
    for (const engine::json::Value& log : FarmScriptRun::Sent(server, "fllogs")) {
        acts.push_back(log.value("act", ""));
    }
    return acts;
}

TEST(ServerAskedPlatformScriptTest, TheQueuedReviewRunsOnceAndTheNextWindowOpensWithoutWaitingForIt)
{
    DevServerProcess server;
    server.Start({{"--scenario", "account-rate-us-window"}, {}});
    const FarmScriptRun run("account-rate-us-window");
    std::string output;
    ASSERT_EQ(run.Play(server, "wait-loaded\nwait-ui UpdateAvailableWindow\nwait 1\nquit\n", 60, output), 0) << output;

    const std::vector<std::string> acts = Acts(server);
    EXPECT_EQ(std::count(acts.begin(), acts.end(), "RateUs: call"), 1) << output;
    EXPECT_EQ(std::count(acts.begin(), acts.end(), "RateUs: Android, no errors"), 1) << output;
}

TEST(ServerAskedPlatformScriptTest, TheInfosWatchDogStartsTheWatchdogOnceWithThePlayersReportAddress)
{
    DevServerProcess server;
    server.Start({{"--scenario", "account-watchdog"}, {}});
    const FarmScriptRun run("account-watchdog");
    std::string output;
    ASSERT_EQ(run.Play(server, "wait-loaded\nwait 2\nquit\n", 60, output), 0) << output;

    const std::string uid = FarmScriptRun::SavedRecord(server)["info"].value("uid", "");
    ASSERT_FALSE(uid.empty());
    EXPECT_EQ(Count(output, "[WatchDogLibrary] Start "), 1) << output;
    const std::string line = LineWith(output, "[WatchDogLibrary] Start ");
    EXPECT_NE(line.find("anr_log.php?uid=" + uid + "&sn="), std::string::npos) << line;
    EXPECT_NE(line.find("&ver="), std::string::npos) << line;
    EXPECT_NE(line.find("&osver="), std::string::npos) << line;
    EXPECT_NE(line.find(" time-out 5000"), std::string::npos) << line;
}

} // namespace
