// A workshop's dish locked by the party pass, played by an input script on the
// "party-bar-locked-punch" scenario (three pass stars, the bar's coconut punch
// opening at five): the punch's lock covers it on the bar's board, and a tap
// on the lock says how many pass stars open it.

#include "integration/DevServerProcess.h"
#include "integration/FarmScriptRun.h"
#include "integration/HudOfferIcons.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(PartyLockedDishScriptTest, TheLockedPunchSaysThePassStarsThatOpenIt)
{
    DevServerProcess server;
    server.Start({{"--scenario", "party-bar-locked-punch"}, {}});
    FarmScriptRun run("party-bar-locked-punch");
    const std::string punch = "PartyDrinkWindow/Content/Panel/panelBoardCG/scrollRect/boardContenet/PartyKitchenBoardElement";
    std::string output;
    const int status = run.Play(server,
        "wait-loaded\nwait 1\n" + hud_offers::TapIcon("panelLeft", "OfferIconParty") + "wait 3\n"
            + "tap-cell 9 4\nwait-ui " + punch + "/locker\nwait 1\n"
            + "tap-ui " + punch + "/locker\nwait-text FloatingText/text Opens at 5 pass stars\nquit\n",
        90, output);
    ASSERT_EQ(status, 0) << output;
}

} // namespace
