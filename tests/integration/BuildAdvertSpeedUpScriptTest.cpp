// The built client against the development server, played by an input
// script: the player's mill is under construction and its advert point is
// served by a partner of "adv_partners", so the build panel's advert button
// opens the test partner's "Reward" window (a screenshot shows it); five
// seconds later it pays, and the construction ends through "objbuild_speedup"
// with the advert's keys, which the server takes and saves. When the server's
// start-up answer asks for it, the advert is reported before it shows. The
// crystal button of the same panel ends a construction through "objbuild", and
// the server takes the crystals and ends it too.

#include "integration/DevServerFixture.h"
#include "integration/DevServerProcess.h"
#include "integration/DevServerWire.h"
#include "integration/FarmScriptRun.h"

#include "engine/json/Value.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace {

constexpr int ADVERT_POINT = 58;
constexpr int PARTNER_POINT = 580;

class BuildAdvertSpeedUpScriptTest : public ::testing::Test {
protected:
    BuildAdvertSpeedUpScriptTest()
    {
        // The mill builds for an hour more, and its first level offers an advert
        // (point 58, served by partner 580) that ends the construction.
        _server.Start({{"--scenario", "buildings-mill-advert"}, {}});
    }

    // Taps the mill, its advert button, and closes the reward window.
    int WatchTheAdvert(const std::string& extra, std::string& output)
    {
        return _run.Play(_server,
            "wait-loaded\nwait 4\n"
            "tap-cell 27 73\nwait 1\n"
            "tap-ui advInstantButton\nwait 1\n" + extra
                + "wait-text Panel/main Rewarded! Close the window\nwait 0.5\n"
                  "key Escape\nwait 3\nquit\n",
            120, output);
    }

    DevServerProcess _server;
    FarmScriptRun _run{"build-advert"};
};

// The mill (object 2) stands at cell 27 x 73.
TEST_F(BuildAdvertSpeedUpScriptTest, TheTestPartnersRewardEndsTheConstruction)
{
    const std::filesystem::path shot = std::filesystem::temp_directory_path() / "build-advert-reward.png";
    std::string output;
    ASSERT_EQ(WatchTheAdvert("screenshot " + shot.string() + "\n", output), 0) << output;

    const std::vector<engine::json::Value> sent = FarmScriptRun::Sent(_server, "objbuild_speedup");
    ASSERT_EQ(sent.size(), 1u) << output;
    EXPECT_EQ(sent[0].value("adp_id", 0), PARTNER_POINT) << sent[0].dump();
    EXPECT_EQ(sent[0].value("tp", 0), 1);
    // A mobile partner's view has no start time and the test partner reports no
    // parameters, so the request leaves both at their defaults, which it omits.
    EXPECT_EQ(sent[0].value("stm", 0), 0);
    EXPECT_TRUE(sent[0].value("adp_params", engine::json::Value()).is_null());

    const engine::json::Value record = FarmScriptRun::SavedRecord(_server);
    EXPECT_LE(record["maps"]["1"]["objects"]["2"].value("t", 0), 1) << "the construction has ended";
    EXPECT_EQ(record["adverts"][std::to_string(ADVERT_POINT)]["partners"][0].value("available", true), false)
        << "the partner is withdrawn";
    EXPECT_TRUE(std::filesystem::exists(shot));
    const std::vector<std::string> commands = FarmScriptRun::Commands(_server);
    EXPECT_EQ(std::count(commands.begin(), commands.end(), "advert_start_show"), 0)
        << "no report unless the server asks for one";
}

// The start-up answer's "advert_start_show" has the advert told to the server
// before it shows, and the speed-up still follows.
TEST_F(BuildAdvertSpeedUpScriptTest, TheServersSwitchReportsTheAdvertBeforeItShows)
{
    ASSERT_EQ(devserver_wire::Post(_server.HttpPort(), "/devserver/server", R"({"advert_start_show": true})").Status, 200);
    std::string output;
    ASSERT_EQ(WatchTheAdvert("", output), 0) << output;

    const std::vector<std::string> commands = FarmScriptRun::Commands(_server);
    const auto report = std::find(commands.begin(), commands.end(), "advert_start_show");
    ASSERT_NE(report, commands.end()) << output;
    EXPECT_EQ(std::count(commands.begin(), commands.end(), "advert_start_show"), 1);
    EXPECT_NE(std::find(report, commands.end(), "objbuild_speedup"), commands.end())
        << "the speed-up comes after the report";
}

class BuildCrystalSpeedUpScriptTest : public ::testing::Test {
protected:
    BuildCrystalSpeedUpScriptTest()
    {
        // Two minutes of the mill's five-minute construction are left: two of its five crystals.
        _server.Start({{"--scenario", "buildings-mill-construction"}, {}});
    }

    DevServerProcess _server;
    FarmScriptRun _run{"build-crystals"};
};

TEST_F(BuildCrystalSpeedUpScriptTest, TheCrystalButtonEndsTheConstructionOnTheServer)
{
    std::string output;
    const int status = _run.Play(_server,
        "wait-loaded\nwait 4\n"
        "tap-cell 27 73\nwait 1\n"
        // A paid speed-up asks for a second tap to confirm it.
        "tap-ui diamondButton\nwait 0.3\ntap-ui diamondButton\nwait 3\nquit\n",
        120, output);
    ASSERT_EQ(status, 0) << output;

    const std::vector<engine::json::Value> sent = FarmScriptRun::Sent(_server, "objbuild");
    ASSERT_EQ(sent.size(), 1u) << output;
    EXPECT_EQ(sent[0].value("areaid", 0), 1);
    EXPECT_EQ(sent[0].value("id", 0), 2);
    const int crystals = sent[0].value("c", 0);
    EXPECT_EQ(crystals, 2) << sent[0].dump();
    EXPECT_FALSE(sent[0].contains("free"));

    const engine::json::Value record = FarmScriptRun::SavedRecord(_server);
    EXPECT_EQ(record["maps"]["1"]["objects"]["2"].value("t", 0), 1) << "the construction has ended";
    EXPECT_EQ(record["items"].value("2", 0), 25 - crystals) << "the crystals are paid";
}

// On "buildings-mill-advert-cut" the advert takes half an hour off the hour
// left: the server keeps the rest of the construction, the build panel opens
// again over the mill to count down to it, and the tap that closes the reward
// window, landing on the mill too, swaps that panel for a new one.
class BuildAdvertCutScriptTest : public ::testing::Test {
protected:
    BuildAdvertCutScriptTest() { _server.Start({{"--scenario", "buildings-mill-advert-cut"}, {}}); }

    DevServerProcess _server;
    FarmScriptRun _run{"build-advert-cut"};
};

TEST_F(BuildAdvertCutScriptTest, TheAdvertCutsTheBuildAndThePanelComesBackToCountDown)
{
    constexpr std::int64_t CUT_SECONDS = 1800;
    std::string output;
    const int status = _run.Play(_server,
        "wait-loaded\nwait 4\n"
        "tap-cell 27 73\nwait 1\n"
        "tap-ui advRow/advButton\nwait 1\n"
        "wait-text Panel/main Rewarded! Close the window\nwait 0.5\n"
        // The panel's count-down locks input: a tap then is swallowed, and
        // the panel it found behind the window stays to show the cut.
        "tap-ui InfoScreen/Content/Panel/closeButton\nwait 2.5\n"
        "tap-ui InfoScreen/Content/Panel/closeButton\nwait 1\n"
        "wait-ui BuildProcess\nquit\n",
        120, output);
    ASSERT_EQ(status, 0) << output;
    const std::int64_t now = WallSecondsNow();

    ASSERT_EQ(FarmScriptRun::Sent(_server, "objbuild_speedup").size(), 1u) << output;
    const std::int64_t end = FarmScriptRun::SavedRecord(_server)["maps"]["1"]["objects"]["2"].value("t", std::int64_t{0});
    EXPECT_GT(end, now + 3600 - CUT_SECONDS - 120) << "half an hour of the build is left";
    EXPECT_LE(end, now + 3600 - CUT_SECONDS);
    std::size_t opened = 0;
    for (std::size_t at = output.find("[panelOpen] panel : BuildProcessPanel"); at != std::string::npos;
         at = output.find("[panelOpen] panel : BuildProcessPanel", at + 1)) {
        ++opened;
    }
    EXPECT_GE(opened, 2u) << "opened by the tap, then again after the advert: " << output;
}

} // namespace
