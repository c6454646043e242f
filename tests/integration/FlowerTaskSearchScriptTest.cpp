// The built client against the development server, played by an input script:
// the flower event's second day asks for something done on the farm; once the
// first day's reward is taken, the event's Go button closes the event and
// takes the player where the task is done: the order car's board, or the mill
// opened on the task's chicken feed, whose start reaches the server.

#include "integration/DevServerProcess.h"
#include "integration/FarmScriptRun.h"
#include "integration/HudOfferIcons.h"

#include "engine/json/Value.h"

#include <gtest/gtest.h>

#include <string>

namespace {

struct TaskCase {
    const char* Scenario;
    // What the player does once the Go button has taken them there.
    const char* Then;
    // The log line of the window or panel that the task opens.
    const char* Opened;
    // The command that a player's tap there sends, none when the case sends nothing.
    const char* Sends;
};

class FlowerTaskSearchScriptTest : public ::testing::TestWithParam<TaskCase> {
protected:
    FlowerTaskSearchScriptTest() { _server.Start({{"--scenario", GetParam().Scenario}, {}}); }

    DevServerProcess _server;
    FarmScriptRun _run{"flower-task-search"};
};

TEST_P(FlowerTaskSearchScriptTest, TheGoButtonTakesThePlayerWhereTheDaysTaskIsDone)
{
    const TaskCase& task = GetParam();
    const std::string script = "wait-loaded\nwait 1\n" + hud_offers::TapIcon("panelLeft", "OfferIconFlowers")
        + "wait 2\ntap-ui Pot0\nwait 1\ntap-ui BtnGet\nwait 2\ntap-ui getRwdBtn\nwait 2\n"
        + "tap-ui BtnGo\nwait 2\n" + task.Then + "quit\n";
    std::string output;
    const int status = _run.Play(_server, script, 60, output, {"--log-level", "debug"});
    ASSERT_EQ(status, 0) << output;
    EXPECT_NE(output.find("CloseAllScreensPromise ISFastSearchController.GoTo"), std::string::npos)
        << "the event's window closes before the camera goes";
    EXPECT_NE(output.find(task.Opened), std::string::npos) << output;
    if (task.Sends != nullptr) {
        const auto sent = FarmScriptRun::Sent(_server, task.Sends);
        ASSERT_EQ(sent.size(), 1U) << output;
        const engine::json::Value& started = sent.front();
        ASSERT_TRUE(started.contains("obj")) << started.dump();
        EXPECT_EQ(started["obj"].value("cid", 0), 3) << started.dump() << ": the chicken feed of the task";
    }
}

INSTANTIATE_TEST_SUITE_P(Tasks, FlowerTaskSearchScriptTest,
    ::testing::Values(TaskCase{"rewards-flower-car-order", "", "[winOpen] win : OrdersBoardWindow", nullptr},
        TaskCase{"rewards-flower-mill-task", "tap-ui contracts/contract0\nwait 1\n", "[panelOpen] panel : ProductionView",
            "contrstrt"}),
    [](const ::testing::TestParamInfo<TaskCase>& info) { return info.index == 0 ? "CarOrder" : "MillContract"; });

} // namespace
