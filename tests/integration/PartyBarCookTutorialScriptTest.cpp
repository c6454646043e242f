// The built client against the development server, played by an input
// script on the "party-bar-cook-tutorial" scenario: the Hawaii tutorial's
// second guest wishes for a coconut punch the player lacks while holding its
// pineapples. The party's icon takes the player to the island, where the host
// opens the bar on the punch with her own first line; the cook button, then
// the take button, each under the hand, are the only way on, and taking the
// punch closes the bar.

#include "integration/DevServerProcess.h"
#include "integration/FarmScriptRun.h"
#include "integration/HudOfferIcons.h"

#include "engine/json/Value.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

constexpr const char* COCONUT_PUNCH = "1761";
// The bar's shop entry that mixes one punch of two pineapples.
constexpr int PUNCH_RECIPE = 1582;

TEST(PartyBarCookTutorialScriptTest, TheHostsLinesLeadThroughCookingThePunchAndTheBarClosesOnceItIsTaken)
{
    DevServerProcess server;
    server.Start({{"--scenario", "party-bar-cook-tutorial"}, {}});
    FarmScriptRun run("party-bar-cook-tutorial");
    const std::string dialog = "TopRight/Text";
    std::string output;
    const int status = run.Play(server,
        "wait-loaded\nwait 1\n" + hud_offers::TapIcon("panelLeft", "OfferIconParty")
            + "wait-ui PartyDrinkWindow\nwait-text " + dialog + " Now mix a drink for our guest.\nwait 1.5\n"
            // The window is held: going back leaves it open until the punch is taken.
            + "key Escape\nwait 0.5\n"
            + "tap-ui locker/cookBtn\nwait-text " + dialog + " Well done! Now take the dish.\n"
            // The hand moves on to the take button, where the cook button stood.
            + "wait-ui locker/takeDishBtn/TutorHand\nwait 1\n"
            + "tap-ui locker/takeDishBtn\nwait 4\nquit\n",
        90, output);
    ASSERT_EQ(status, 0) << output;
    EXPECT_NE(output.find("[winClose] win : PartyDrinkWindow"), std::string::npos) << "taking the punch closes the bar\n"
                                                                                    << output;

    const std::vector<engine::json::Value> bought = FarmScriptRun::Sent(server, "itembuy");
    ASSERT_EQ(bought.size(), 1U) << output;
    ASSERT_EQ(bought.front()["buys"].size(), 1U) << bought.front().dump();
    EXPECT_EQ(bought.front()["buys"][0].value("id", 0), PUNCH_RECIPE) << bought.front().dump();
    EXPECT_EQ(FarmScriptRun::SavedRecord(server)["items"].value(COCONUT_PUNCH, -1), 1);
}

} // namespace
