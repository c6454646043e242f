// The built client against the development server on the sample scenario
// "buildings-mine-stone-offer": the built mine's iron ore run wants two stones
// the player lacks, which a feed offer gives free. A tap on the mine opens its
// mining panel, where that run's button wears the free mark and the stone
// run's does not; a tap on the marked run offers the free stones.

#include "integration/DevServerProcess.h"
#include "integration/FarmScriptRun.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace {

class MineOfferScriptTest : public ::testing::Test {
protected:
    MineOfferScriptTest() { _server.Start({{"--scenario", "buildings-mine-stone-offer"}, {}}); }

    DevServerProcess _server;
    FarmScriptRun _run{"mine-offer"};
};

std::filesystem::path OfferShot(const std::string& name) { return std::filesystem::temp_directory_path() / name; }

TEST_F(MineOfferScriptTest, ARunWhoseInputAFeedOfferGivesFreeWearsTheFreeMark)
{
    std::string output;
    const int status = _run.Play(_server,
        "wait-loaded\nwait 1\n"
        "wait-object Mine\ntap-object Mine\n"
        "wait-ui MiningPanel/drags/1/BoostFreeAlarm\nwait 1\n"
        "screenshot " + OfferShot("mine-offer-panel.png").string() + "\n"
        "tap-ui MiningPanel/drags/1\nwait 2\n"
        "screenshot " + OfferShot("mine-offer-alert.png").string() + "\nquit\n",
        90, output);
    ASSERT_EQ(status, 0) << output;
    EXPECT_NE(output.find("[panelOpen] panel : MiningPanel"), std::string::npos) << output;
    EXPECT_NE(output.find("[winOpen] win : ResourcesAlertOfferWindow"), std::string::npos) << output;
    EXPECT_TRUE(FarmScriptRun::Sent(_server, "contrstrt").empty()) << "no run starts without its stones";
}

} // namespace
