// The built client against the development server, played by an input
// script: the flower event whose first week's last day is done and whose
// second week waits for a workers house the farm lacks. Once the week's prize
// is taken, the waiting week's countdown names the building instead of a
// time run out; the player unlocks the workers house in the shop and places
// it; the waiting week is then ready and the client asks the server to start it.
// With the building already boxed in the storage, the window tells of it a
// moment after it opens, and closing the window opens the shop on it.

#include "integration/DevServerProcess.h"
#include "integration/FarmScriptRun.h"
#include "integration/HudOfferIcons.h"

#include <gtest/gtest.h>

#include <string>

namespace {

constexpr int FLOWER_EVENT = 504;
constexpr int WORKERS_HOUSE = 350;

// The window's prize, its reward window, the week's prize, the flower girl's
// line and the notice of the missing building, each closed in turn; the
// window stays on the waiting week.
const std::string TAKE_THE_WEEKS_PRIZE = hud_offers::TapIcon("panelLeft", "OfferIconFlowers")
    + "wait 2\ntap-ui OfferFlowersWindow/Content/Panel/BtnGet\nwait-ui YouGotItemsWindow\nwait 1\n"
      "key Escape\nwait 2\nkey Escape\nwait 2\nkey Escape\nwait 2\nkey Escape\nwait 2\n";
// The window, left on the waiting week: its countdown tells what it waits for.
const std::string SEE_THE_WAITING_WEEK = "wait-text TimerPanel/TimeLeft Build first: Workers' house\nkey Escape\nwait 2\n";
// The shop's first card: unlocked with crystals (a confirmed double tap on
// its price), then bought and placed.
const std::string BUILD_THE_WORKERS_HOUSE = "tap-ui HUD/HudContent/buttons/shopButton\n"
                                            "wait-text nameTextField Workers' house\nwait 1\n"
                                            "tap 110 676\nwait 0.5\ntap 110 676\nwait 2\ntap 110 676\nwait 2\n"
                                            "tap-ui buildingPanel/panelWithButtons/confirm\nwait 3\n";

} // namespace

TEST(FlowerWeekBuildingScriptTest, PlacingTheBuildingAWeekWaitsForStartsTheWeek)
{
    DevServerProcess server;
    server.Start({{"--scenario", "rewards-flower-week-end"}, {}});
    const FarmScriptRun run("flower-week-building");
    std::string output;
    const int status = run.Play(server, "wait-loaded\nwait 2\n" + TAKE_THE_WEEKS_PRIZE + SEE_THE_WAITING_WEEK + BUILD_THE_WORKERS_HOUSE + "quit\n",
        120, output, {"--size", "1280x720"});
    ASSERT_EQ(status, 0) << output;

    bool placed = false;
    for (const auto& added : FarmScriptRun::Sent(server, "objadd")) {
        placed = placed || added["obj"].value("eid", 0) == WORKERS_HOUSE;
    }
    ASSERT_TRUE(placed) << output;
    const auto steps = FarmScriptRun::Sent(server, "actionstep");
    ASSERT_EQ(steps.size(), 1U) << "the week starts once, after the building\n" << output;
    EXPECT_EQ(steps[0]["aid"], FLOWER_EVENT);
    EXPECT_EQ(FarmScriptRun::SavedRecord(server)["action"][std::to_string(FLOWER_EVENT)]["stp"], 2);
    EXPECT_EQ(output.find("Unhandled rejection"), std::string::npos) << output;
}

TEST(FlowerWeekBuildingScriptTest, AWaitingWeeksBoxedBuildingOpensTheShopAsTheWindowCloses)
{
    DevServerProcess server;
    server.Start({{"--scenario", "rewards-flower-week-building-boxed"}, {}});
    const FarmScriptRun run("flower-week-building-boxed");
    std::string output;
    const int status = run.Play(server,
        "wait-loaded\nwait 2\n" + hud_offers::TapIcon("panelLeft", "OfferIconFlowers")
            + "wait-ui OfferFlowersNeedEntityWindow\nwait 1\ncheck-window OfferFlowersNeedEntityWindow\nkey Escape\nwait 2\n"
              "tap-ui OfferFlowersWindow/Content/Panel/btnClose\nwait-ui ShopScreen\nwait 1\nquit\n",
        120, output, {"--size", "1024x768"});
    ASSERT_EQ(status, 0) << output;
    const std::size_t told = output.find("[winClose] win : OfferFlowersNeedEntityWindow");
    const std::size_t closed = output.find("[winClose] win : OfferFlowersWindow");
    ASSERT_NE(told, std::string::npos) << output;
    ASSERT_NE(closed, std::string::npos) << output;
    EXPECT_LT(told, closed);
    EXPECT_NE(output.find("[winOpen] win : ShopScreen", closed), std::string::npos) << output;
    EXPECT_TRUE(FarmScriptRun::Sent(server, "actionstep").empty()) << "the week waits for its building to stand";
}
