// The welcome of an invited player on the "offers-invite-welcome" scenario
// (offer 1444 from the neighbour Oleg Brook: 500 coins and 5 crystals): the
// server's window queue opens it after loading, it reads whole, and its take
// claims the reward once; the offer is over afterwards.

#include "integration/DevServerProcess.h"
#include "integration/FarmScriptRun.h"

#include "engine/json/Value.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

namespace {

constexpr int WELCOME = 1444;
constexpr const char* WELCOME_COINS = "1";
constexpr const char* WELCOME_CRYSTALS = "2";

TEST(InviteWelcomeScriptTest, TheQueuedWelcomeShowsWhoInvitedAndItsTakeClaimsTheRewardOnce)
{
    DevServerProcess server;
    server.Start({{"--scenario", "offers-invite-welcome"}, {}});
    FarmScriptRun run("invite-welcome");
    std::string output;
    const std::string take = "tap-ui OfferInviteFriendsRewardWindow/Content/Panel/getRwdBtn\n";
    const int status = run.Play(server,
        "wait-loaded\nwait-ui OfferInviteFriendsRewardWindow/Content/Panel/getRwdBtn\nwait 1.5\n"
        "wait-text OfferInviteFriendsRewardWindow/Content/Panel/friendItem/txtName Oleg\n"
        "check-window OfferInviteFriendsRewardWindow\n"
            + take + "wait 1\nwait-text money1/text 2,000\nquit\n",
        60, output);
    ASSERT_EQ(status, 0) << output;

    const std::vector<engine::json::Value> claims = FarmScriptRun::Sent(server, "actionrwrs");
    ASSERT_EQ(claims.size(), 1u) << output;
    EXPECT_EQ(claims[0].value("aid", 0), WELCOME);
    std::ifstream sample(server.DataFolder() / "player.json");
    const engine::json::Value start = engine::json::Value::parse(sample)["items"];
    const engine::json::Value record = FarmScriptRun::SavedRecord(server);
    EXPECT_EQ(record["items"].value(WELCOME_COINS, 0), start.value(WELCOME_COINS, 0) + 500) << record["items"].dump();
    EXPECT_EQ(record["items"].value(WELCOME_CRYSTALS, 0), start.value(WELCOME_CRYSTALS, 0) + 5) << record["items"].dump();
}

} // namespace
