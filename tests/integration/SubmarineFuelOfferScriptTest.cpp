// The built client against the development server, played by an input script:
// a submarine fuel offer (1610) beside the stock submarine event puts its three
// packs on the lobby's fuel tab, marked for the free one; the free pack's
// button claims it once with its position and priority, the server gives the
// fuel, and the pack is then sold out.

#include "integration/DevServerProcess.h"
#include "integration/FarmScriptRun.h"
#include "integration/HudOfferIcons.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

constexpr int FUEL_OFFER = 1610;
// The fuel the scenario's player holds.
constexpr int SCENARIO_FUEL = 2;

TEST(SubmarineFuelOfferScriptTest, TheFuelTabsFreePackIsClaimedOnceAndThenSoldOut)
{
    DevServerProcess server;
    server.Start({{"--scenario", "minigames-submarine-fuel-offer"}, {}});
    const FarmScriptRun run("submarine-fuel-offer");
    const std::string freePack = "fuelContent/topRow/offer0/buyButton";
    std::string output;
    const int status = run.Play(server,
        "wait-loaded\nwait 1\n" + hud_offers::TapIcon("panelLeft", hud_offers::SUBMARINE) +
            "wait-ui SubmarineMainWindow\nwait 2\ntap-ui bookmark2\nwait 1\n"
            "wait-text " + freePack + " Free\n"
            "tap-ui " + freePack + "\n"
            "wait-text " + freePack + " Sold\nwait 2\nquit\n",
        90, output);
    ASSERT_EQ(status, 0) << output;

    const std::vector<engine::json::Value> claims = FarmScriptRun::Sent(server, "actionrwrs");
    ASSERT_EQ(claims.size(), 1u) << output;
    EXPECT_EQ(claims.front().value("aid", 0), FUEL_OFFER);
    EXPECT_EQ(claims.front().value("show_pos", 0), 1);
    EXPECT_EQ(claims.front().value("prio", -1), 0);
    const engine::json::Value record = FarmScriptRun::SavedRecord(server);
    EXPECT_EQ(record["items"].value("1601", -1), SCENARIO_FUEL + 1);
}

} // namespace
