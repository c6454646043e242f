// The built client against the development server, played by an input script:
// in the offers-by-rules scenario the player's record carries a set of actions
// by rules whose level condition holds at once and whose next rule waits for
// the shop to close. Opening the shop opens nothing more; closing it opens the
// interstitial offer the set names, and the server hears the completion of
// that action as an "abr_rule" log.

#include "integration/DevServerProcess.h"
#include "integration/FarmScriptRun.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Json = devserver_wire::Json;

TEST(ActionsByRulesScriptTest, ClosingTheShopOpensTheOfferTheRulesNameAndTellsTheServer)
{
    DevServerProcess server;
    server.Start({{"--scenario", "offers-by-rules"}, {}});
    const FarmScriptRun run("offers-by-rules");
    std::string output;
    const int status = run.Play(server,
        "wait-loaded\nwait 4\n"
        "tap-ui HUD/HudContent/buttons/shopButton\nwait 2\n"
        "key Escape\n"
        "wait-text description Tired of adverts between your farm work?\nwait 3\n"
        // Another window later: the set has passed and is done, so nothing opens again.
        "tap-ui Panel/_closeButton\nwait 2\ntap-ui HUD/HudContent/buttons/shopButton\nwait 2\nkey Escape\nwait 3\nquit\n",
        90, output);
    ASSERT_EQ(status, 0) << output;

    const std::string offer = "[winOpen] win : IADWindowNew";
    const std::size_t shopClosed = output.find("[winClose] win : ShopScreen");
    const std::size_t opened = output.find(offer);
    ASSERT_NE(shopClosed, std::string::npos) << output;
    ASSERT_NE(opened, std::string::npos) << output;
    EXPECT_GT(opened, shopClosed) << "the offer waits for the shop to close";
    EXPECT_EQ(output.find(offer, opened + offer.size()), std::string::npos) << "a passed set without a rerun is done";

    EXPECT_EQ(FarmScriptRun::Logs(server, "abr_rule"), (std::vector<Json>{Json{{"type", "complete"}, {"id", 31}, {"rule_id", 2}}}));
}

} // namespace
