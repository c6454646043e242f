// The party island's forest path and submarine dock played by an input script
// on the "party-stations" scenario (the forest's start tutorial done, the
// submarine's launch tutorial not): a tap on the dock only says it opens as
// the party goes on, and a tap on the forest path opens the party forest.

#include "integration/DevServerProcess.h"
#include "integration/FarmScriptRun.h"
#include "integration/HudOfferIcons.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(PartyStationsScriptTest, TheDockSaysItOpensLaterAndTheForestPathOpensTheForest)
{
    DevServerProcess server;
    server.Start({{"--scenario", "party-stations"}, {}});
    FarmScriptRun run("party-stations");
    std::string output;
    const int status = run.Play(server,
        "wait-loaded\nwait 1\n" + hud_offers::TapIcon("panelLeft", "OfferIconParty") + "wait 6\n"
            + "tap-object party_dock\nwait-text FloatingText Opens as the party goes on\nwait 1\n"
            + "tap-object party_forest_gate\nwait-ui PartyForestWindow\ncheck-window PartyForestWindow\nquit\n",
        90, output);
    ASSERT_EQ(status, 0) << output;
}

} // namespace
