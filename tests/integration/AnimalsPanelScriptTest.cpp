// The built client against the development server, played by an input script:
// the mill makes chicken food, a tap on the sample farm's chicken pen opens
// its animals panel, and two taps on the panel's food feed two hens. The
// server's saved record follows each command.

#include "integration/DevServerProcess.h"
#include "integration/FarmScriptRun.h"

#include "engine/json/Value.h"

#include <gtest/gtest.h>

#include <string>

namespace {

class AnimalsPanelScriptTest : public ::testing::Test {
protected:
    static constexpr int CHICKEN_FOOD = 30;
    static constexpr int EGG_CONTRACT = 4;

    AnimalsPanelScriptTest() { _server.Start(); }

    DevServerProcess _server;
    FarmScriptRun _run{"animals-panel"};
};

// The mill (object 2, cells 25..27 x 71..73, tapped on its far cell clear of
// the wish tree in front of it) finishes its chicken food for
// crystals as in the production view's script; the pen (object 3) stands on
// cells 16..18 x 72..74.
TEST_F(AnimalsPanelScriptTest, TapsOnThePanelsFoodFeedTheHensWhileTheServerFollows)
{
    std::string output;
    const int status = _run.Play(_server, "wait-loaded\nwait 1\n"
                            "tap-cell 27 73\nwait 1\n"
                            "tap-ui contracts/contract0\nwait 1\n"
                            "tap-ui activeSlot/speedupButton\nwait 0.3\ntap-ui activeSlot/speedupButton\nwait 1\n"
                            "tap-cell 27 73\nwait 2\n"
                            "tap-cell 17 73\nwait 1\n"
                            "tap-ui AnimalsPanel/feed\nwait 0.5\ntap-ui AnimalsPanel/feed\nwait 2\nquit\n",
        40, output);
    ASSERT_EQ(status, 0) << output;
    EXPECT_NE(output.find("[panelOpen] panel : AnimalsPanel"), std::string::npos) << output;

    const engine::json::Value record = FarmScriptRun::SavedRecord(_server);
    EXPECT_EQ(record["items"].value(std::to_string(CHICKEN_FOOD), -1), 1) << "two contrstrt took two of the three";
    int running = 0;
    for (const auto& slot : record["maps"]["1"]["objects"]["3"].value("slot", engine::json::Value::array())) {
        running += slot.value("cid", 0) == EGG_CONTRACT ? 1 : 0;
    }
    EXPECT_EQ(running, 2) << record.dump();
}

} // namespace
