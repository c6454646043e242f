// The built client against the development server, played by an input
// script: the party forest's troll wishes for two blue candies the player
// lacks. A double tap on the shortage window's buy-all pays for them on the
// server and hands the treat over; closing the window by its cross buys
// nothing and hands nothing over. Either way the client plays on to its quit.

#include "integration/DevServerProcess.h"
#include "integration/FarmScriptRun.h"
#include "integration/HudOfferIcons.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

// The troll stands in the board's middle row of the tenth column: its cell
// is the 48th, counted column by column, five a column.
std::string OpenShortage()
{
    return "wait-loaded\nwait 1\n" + hud_offers::TapIcon("panelLeft", "OfferIconParty")
        + "wait 5\nwait-ui forestBtn\ntap-ui forestBtn\nwait 3\n"
          "tap-ui cellsLayer/ForestFieldCellView[48]\nwait-ui trollInfoClip/btn\nwait 1\ntap-ui trollInfoClip/btn\n"
          "wait-ui PartyMiniGameNotEnoughWindow/Content/Panel/buyButton\nwait 1\n";
}

TEST(PartyForestShortageScriptTest, BuyingTheMissingCandiesHandsTheTreatOverAndTheCrossBuysNothing)
{
    struct Case {
        const char* name;
        std::string taps;
        bool bought;
    };
    const std::string buy = "PartyMiniGameNotEnoughWindow/Content/Panel/buyButton";
    for (const Case& c : {
             Case{"buy-all", "tap-ui " + buy + "\nwait 0.5\ntap-ui " + buy + "\n", true},
             Case{"cross", "tap-ui PartyMiniGameNotEnoughWindow/Content/Panel/closeButton\n", false},
         }) {
        DevServerProcess server;
        server.Start({{"--scenario", "party-forest"}, {}});
        FarmScriptRun run{std::string("party-forest-shortage-") + c.name};
        std::string output;
        // The treat's items land a few seconds after it is handed over.
        const int status = run.Play(server, OpenShortage() + c.taps + "wait 5\nquit\n", 60, output);
        ASSERT_EQ(status, 0) << c.name << "\n" << output;
        const std::vector<std::string> commands = FarmScriptRun::Commands(server);
        const auto bought = std::find(commands.begin(), commands.end(), "itembuy");
        const auto treat = std::find(commands.begin(), commands.end(), "party_forest_map_reward");
        EXPECT_EQ(bought != commands.end(), c.bought) << c.name;
        EXPECT_EQ(treat != commands.end(), c.bought) << c.name;
        if (c.bought) {
            EXPECT_LT(bought, treat) << "the candies are paid for before the treat is handed over";
            const auto buys = FarmScriptRun::Sent(server, "itembuy");
            ASSERT_EQ(buys.size(), 1u);
            EXPECT_EQ(buys[0]["buys"].size(), 1u) << buys[0].dump();
        }
    }
}

} // namespace
