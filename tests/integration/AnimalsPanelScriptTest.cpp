// The built client against the development server, played by an input script:
// the mill makes chicken food, a tap on the sample farm's chicken pen opens
// its animals panel, and two taps on the panel's food feed two hens. The
// server's saved record follows each command.

#include "integration/ScriptedFarmRun.h"

#include "engine/json/Value.h"

#include <gtest/gtest.h>

#include <string>

namespace {

class AnimalsPanelScriptTest : public ::testing::Test {
protected:
    static constexpr int CHICKEN_FOOD = 30;
    static constexpr int EGG_CONTRACT = 4;

    ScriptedFarmRun Run{"animals-panel"};
};

// The mill (object 2, cells 25..27 x 71..73) finishes its chicken food for
// crystals as in the production view's script; the pen (object 3) stands on
// cells 18..20 x 74..76.
TEST_F(AnimalsPanelScriptTest, TapsOnThePanelsFoodFeedTheHensWhileTheServerFollows)
{
    std::string output;
    const int status = Run.Play("wait-loaded\nwait 1\n"
                            "tap-cell 26 72\nwait 1\n"
                            "tap 406 213\nwait 1\n"
                            "tap 852 142\nwait 0.3\ntap 852 142\nwait 1\n"
                            "tap-cell 26 72\nwait 2\n"
                            "tap-cell 19 75\nwait 1\n"
                            "tap 489 102\nwait 0.5\ntap 489 102\nwait 2\nquit\n",
        output);
    ASSERT_EQ(status, 0) << output;
    EXPECT_NE(output.find("[panelOpen] panel : AnimalsPanel"), std::string::npos) << output;

    const engine::json::Value record = Run.SavedRecord();
    EXPECT_EQ(record["items"].value(std::to_string(CHICKEN_FOOD), -1), 1) << "two contrstrt took two of the three";
    int running = 0;
    for (const auto& slot : record["maps"]["1"]["objects"]["3"].value("slot", engine::json::Value::array())) {
        running += slot.value("cid", 0) == EGG_CONTRACT ? 1 : 0;
    }
    EXPECT_EQ(running, 2) << record.dump();
}

} // namespace
