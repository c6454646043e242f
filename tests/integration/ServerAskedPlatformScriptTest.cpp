// The built client against the development server in the scenarios where the
// server asks something of the phone platform: "account-watchdog" starts the
// hang watchdog with its report address, "account-rate-us-window" runs the
// store's review and goes on with the window queue at once, and
// "account-analytics-events" hands the server's analytics events to the
// partner each code names.

#include "integration/DevServerProcess.h"
#include "integration/FarmScriptRun.h"

#include "engine/json/Value.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

class ServerAskedPlatformScriptTest : public ::testing::Test {
protected:
    // Plays the script on a new player of the scenario; its output in _output.
    void Play(const std::string& scenario, const std::string& script)
    {
        _server.Start({{"--scenario", scenario}, {}});
        const FarmScriptRun run(scenario);
        ASSERT_EQ(run.Play(_server, script, 60, _output), 0) << _output;
    }

    // How often the output holds `text`.
    int Count(const std::string& text) const
    {
        int count = 0;
        for (auto at = _output.find(text); at != std::string::npos; at = _output.find(text, at + text.size())) {
            ++count;
        }
        return count;
    }

    // The line of the output that holds `text`, empty without one.
    std::string LineWith(const std::string& text) const
    {
        const auto at = _output.find(text);
        if (at == std::string::npos) {
            return {};
        }
        const auto start = _output.rfind('\n', at);
        const auto end = _output.find('\n', at);
        return _output.substr(start == std::string::npos ? 0 : start + 1, end == std::string::npos ? end : end - start - 1);
    }

    // The acts of every behaviour log the server received.
    std::vector<std::string> Acts() const
    {
        std::vector<std::string> acts;
        for (const engine::json::Value& log : FarmScriptRun::Sent(_server, "fllogs")) {
            acts.push_back(log.value("act", ""));
        }
        return acts;
    }

    DevServerProcess _server;
    std::string _output;
};

TEST_F(ServerAskedPlatformScriptTest, TheQueuedReviewRunsOnceAndTheNextWindowOpensWithoutWaitingForIt)
{
    Play("account-rate-us-window", "wait-loaded\nwait-ui UpdateAvailableWindow\nwait 1\nquit\n");

    const std::vector<std::string> acts = Acts();
    EXPECT_EQ(std::count(acts.begin(), acts.end(), "RateUs: call"), 1) << _output;
    EXPECT_EQ(std::count(acts.begin(), acts.end(), "RateUs: Android, no errors"), 1) << _output;
}

TEST_F(ServerAskedPlatformScriptTest, TheInfosWatchDogStartsTheWatchdogOnceWithThePlayersReportAddress)
{
    Play("account-watchdog", "wait-loaded\nwait 2\nquit\n");

    const std::string uid = FarmScriptRun::SavedRecord(_server)["info"].value("uid", "");
    ASSERT_FALSE(uid.empty());
    EXPECT_EQ(Count("[WatchDogLibrary] Start "), 1) << _output;
    const std::string line = LineWith("[WatchDogLibrary] Start ");
    EXPECT_NE(line.find("anr_log.php?uid=" + uid + "&sn="), std::string::npos) << line;
    EXPECT_NE(line.find("&ver="), std::string::npos) << line;
    EXPECT_NE(line.find("&osver="), std::string::npos) << line;
    EXPECT_NE(line.find(" time-out 5000"), std::string::npos) << line;
}

TEST_F(ServerAskedPlatformScriptTest, TheServersEventsReachTheirPartnersOnceAndCodesWithoutOneAreLogged)
{
    Play("account-analytics-events", "wait-loaded\nwait 3\nquit\n");

    EXPECT_EQ(Count("[AppsFlyerPartner] HandleServerEvent af_login"), 1) << _output;
    EXPECT_EQ(Count("[AppsFlyerPartner] HandleServerEvent af_tutorial_completion"), 1) << _output;
    EXPECT_EQ(Count("[FirebaseAnalytics] HandleServerEvent login"), 1) << _output;
    EXPECT_EQ(Count("[MobileAnalytics] Not found Partner Adjust"), 1) << _output;
    EXPECT_EQ(Count("[MobileAnalytics] Unknown ServerCode promo_event"), 1) << _output;
    EXPECT_FALSE(FarmScriptRun::SavedRecord(_server).contains("events")) << "the events went out once";
}

} // namespace
