// The built client against the development server, played by an input script:
// an order sent from the sample farm's order board drops crystals into the
// HUD's crystal box. The drop flies over the HUD into the box, and the box,
// empty at the start, shows its liquid once the drop is in. A box that has
// never shown (`offers-money-box-first-show`) appears with its first drop:
// its large box, named, comes up over the dimmed farm and flies into place.

#include "integration/DevServerProcess.h"
#include "integration/FarmScriptRun.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(MoneyBoxDropScriptTest, AnOrderSentDropsCrystalsThatFlyIntoTheBoxAndRaiseItsLiquid)
{
    DevServerProcess server;
    server.Start();
    FarmScriptRun run{"money-box-drop"};
    std::string output;
    const std::string liquid = "OfferIconMoneyBox/Icons/Crystals/Icon/progress/liquid";
    const int status = run.Play(server,
        "wait-loaded\nwait 2\n"
        "tap-cell 16 70\nwait 1\ntap-ui card0/selectButton\nwait 0.5\ntap-ui sendOrderButton\n"
        "wait-ui hudTopLayer/Crystals\n"
        "wait-ui " + liquid + "\nquit\n",
        40, output);
    EXPECT_EQ(status, 0) << output;
    EXPECT_EQ(output.find("Moneybox item not found"), std::string::npos) << output;
}

TEST(MoneyBoxDropScriptTest, ABoxsFirstDropShowsTheNamedBoxLargeBeforeItTakesItsPlace)
{
    DevServerProcess server;
    server.Start({{"--scenario", "offers-money-box-first-show"}, {}});
    FarmScriptRun run{"money-box-first-show"};
    std::string output;
    const int status = run.Play(server,
        "wait-loaded\nwait 2\n"
        "tap-cell 16 70\nwait 1\ntap-ui card0/selectButton\nwait 0.5\ntap-ui sendOrderButton\n"
        "wait-ui hudTopLayer/initBack\n"
        "wait-text hudTopLayer/BigIcon Crystal box\n"
        "wait-ui OfferIconMoneyBox/Icons/Crystals/Icon/progress/liquid\nquit\n",
        40, output);
    EXPECT_EQ(status, 0) << output;
}

} // namespace
