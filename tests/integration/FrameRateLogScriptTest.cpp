// The built client against the development server in the sample scenario
// "frame-rate-log", whose player info asks for the frame rate ("fps_log"):
// with every frame lasting an eighth of a second of game time, a minute of play
// reports 8 frames per second in the behaviour log.

#include "integration/DevServerProcess.h"
#include "integration/FarmScriptRun.h"

#include "engine/json/Value.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

std::vector<int> ReportedRates(const DevServerProcess& server)
{
    std::vector<int> rates;
    for (const engine::json::Value& log : FarmScriptRun::Sent(server, "fllogs")) {
        if (log.value("act", "") == "fps") {
            rates.push_back(log.at("data").value("val", -1));
        }
    }
    return rates;
}

TEST(FrameRateLogScriptTest, ThePlayerInfosSwitchSendsEachMinutesFrameRate)
{
    DevServerProcess server;
    server.Start({{"--scenario", "frame-rate-log"}, {}});
    const FarmScriptRun run("frame-rate-log");
    std::string output;
    ASSERT_EQ(run.Play(server, "wait-loaded\nwait 70\nquit\n", 120, output, {"--fixed-step", "125"}), 0) << output;

    const std::vector<int> rates = ReportedRates(server);
    ASSERT_FALSE(rates.empty()) << "no frame rate sent after more than a minute of play";
    for (int rate : rates) {
        EXPECT_EQ(rate, 8) << "a minute of game time at 8 frames a second";
    }
}

} // namespace
