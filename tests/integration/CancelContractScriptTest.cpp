// The built client against the development server, played by an input script
// on the sample scenario "buildings-mill-cancel": the mill, served by the pump
// house, runs an hour's chicken feed, and the settings hide the premium
// speed-up where a speed-up house serves. The running slot then offers the
// order's removal instead: a tap on it asks first, and the Yes cancels the
// order at the server, which frees the slot.

#include "integration/DevServerProcess.h"
#include "integration/FarmScriptRun.h"

#include "engine/json/Value.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

class CancelContractScriptTest : public ::testing::Test {
protected:
    static constexpr int MILL = 2;

    CancelContractScriptTest() { _server.Start({{"--scenario", "buildings-mill-cancel"}, {}}); }

    DevServerProcess _server;
    FarmScriptRun _run{"cancel-contract"};
};

TEST_F(CancelContractScriptTest, TheRunningOrderIsRemovedOnceThePlayerSaysYes)
{
    std::string output;
    const int status = _run.Play(_server,
        "wait-loaded\nwait 1\n"
        "tap-cell 27 73\nwait 1.5\n"
        "tap-ui activeSlot/removeButton\nwait 1\ncheck-window InfoScreen\n"
        "tap-ui buttons/btn0\nwait 3\nquit\n",
        60, output);
    ASSERT_EQ(status, 0) << output;

    const std::vector<engine::json::Value> cancelled = FarmScriptRun::Sent(_server, "contrdel");
    ASSERT_EQ(cancelled.size(), 1U) << output;
    EXPECT_EQ(cancelled[0].value("id", 0), MILL);
    EXPECT_EQ(cancelled[0].value("sid", 0), 1);
    EXPECT_TRUE(FarmScriptRun::Sent(_server, "contrendforce").empty()) << "the premium speed-up stays hidden";

    const engine::json::Value record = FarmScriptRun::SavedRecord(_server);
    const engine::json::Value& mill = record["maps"]["1"]["objects"][std::to_string(MILL)];
    for (const auto& slot : mill.value("slot", engine::json::Value::array())) {
        EXPECT_EQ(slot.value("cid", -1), 0) << mill.dump();
    }
}

} // namespace
