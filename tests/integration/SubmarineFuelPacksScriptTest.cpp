// The built client against the development server, played by an input script:
// with the room's own bank position (1650, ten fuel) the lobby's fuel tab
// shows two of the shop's three fuel packs and that position third; bringing
// the tab up tells the server the position it shows, and two taps on the
// first pack buy it for its crystals.

#include "integration/DevServerProcess.h"
#include "integration/FarmScriptRun.h"
#include "integration/HudOfferIcons.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

constexpr int FIRST_PACK = 1650;
// The sample player's crystals; the first pack costs 5 of them.
constexpr int CRYSTALS = 25;

TEST(SubmarineFuelPacksScriptTest, TheFuelTabLogsItsBankPositionAndSellsAShopPackOnTheSecondTap)
{
    DevServerProcess server;
    server.Start({{"--scenario", "minigames-submarine-fuel-packs"}, {}});
    const FarmScriptRun run("submarine-fuel-packs");
    const std::string pack = "fuelContent/bottomRow/shop0/buyButton";
    std::string output;
    const int status = run.Play(server,
        "wait-loaded\nwait 1\n" + hud_offers::TapIcon("panelLeft", hud_offers::SUBMARINE)
            + "wait-ui SubmarineMainWindow\nwait 2\ntap-ui bookmark2\nwait 1\n"
              "wait-ui fuelContent/bottomRow/shop2/buyButton\n"
              "tap-ui " + pack + "\nwait 0.5\ntap-ui " + pack + "\nwait 3\nquit\n",
        90, output);
    ASSERT_EQ(status, 0) << output;

    const std::vector<engine::json::Value> shown = FarmScriptRun::Sent(server, "showbankpos");
    ASSERT_EQ(shown.size(), 1u) << "once, as the tab comes up\n" << output;
    EXPECT_EQ(shown.front()["data"].value("pos", ""), "1650");
    EXPECT_EQ(shown.front()["data"].value("win", ""), "SubmarineMainWindow");

    const std::vector<engine::json::Value> bought = FarmScriptRun::Sent(server, "itembuy");
    ASSERT_EQ(bought.size(), 1u) << output;
    EXPECT_EQ(bought.front().dump().find(std::to_string(FIRST_PACK)) != std::string::npos, true) << bought.front().dump();
    const engine::json::Value record = FarmScriptRun::SavedRecord(server);
    EXPECT_EQ(record["items"].value("1601", -1), 1);
    EXPECT_EQ(record["items"].value("2", -1), CRYSTALS - 5);
}

} // namespace
