// The invite-friends offers played by a player against the development
// server: a joined friend's reward from the HUD's invite button on the stock
// sample, whose coins reach the HUD's counter before the invitation window
// covers it; the friends reward once all the friends asked for have joined
// ("offers-invite-friends-enough"); and an invited player's welcome, opened by
// the server's window queue ("offers-invite-welcome"). Each reward is claimed
// once and paid.

#include "integration/DevServerProcess.h"
#include "integration/FarmScriptRun.h"

#include "engine/json/Value.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

namespace {

constexpr const char* INVITE_COINS = "1";
constexpr const char* INVITE_CRYSTALS = "2";
constexpr int INVITE_OFFER = 1443;
constexpr int WELCOME_OFFER = 1444;

const std::string TAKE = "tap-ui OfferInviteFriendsRewardWindow/Content/Panel/getRwdBtn\n";
const std::string REWARD_SHOWN = "wait-ui OfferInviteFriendsRewardWindow/Content/Panel/getRwdBtn\nwait 1.5\n"
                                 "check-window OfferInviteFriendsRewardWindow\n";
const std::string OPEN_FROM_HUD = "wait-loaded\nwait 2\ntap-ui buttons/btnInviteFriends\n";
const std::string INVITATION_SHOWN =
    "wait-ui OfferInviteFriendsWindow2/Content/Panel/btn\nwait 1.5\ncheck-window OfferInviteFriendsWindow2\n";

// The one "actionrwrs" the script's take sent, and what the player holds more of afterwards.
struct Claimed {
    engine::json::Value Claim;
    int Coins = 0;
    int Crystals = 0;
};

Claimed PlayOneClaim(const std::string& scenario, const std::string& script)
{
    DevServerProcess server;
    if (scenario.empty()) {
        server.Start();
    } else {
        server.Start({{"--scenario", scenario}, {}});
    }
    FarmScriptRun run("invite-friends");
    std::string output;
    const int status = run.Play(server, script + "quit\n", 60, output);
    EXPECT_EQ(status, 0) << output;
    const std::vector<engine::json::Value> claims = FarmScriptRun::Sent(server, "actionrwrs");
    EXPECT_EQ(claims.size(), 1u) << output;
    std::ifstream sample(server.DataFolder() / "player.json");
    const engine::json::Value start = engine::json::Value::parse(sample)["items"];
    const engine::json::Value items = FarmScriptRun::SavedRecord(server)["items"];
    return {claims.empty() ? engine::json::Value::object() : claims.front(),
        items.value(INVITE_COINS, 0) - start.value(INVITE_COINS, 0),
        items.value(INVITE_CRYSTALS, 0) - start.value(INVITE_CRYSTALS, 0)};
}

TEST(InviteFriendsScriptTest, AJoinedFriendsRewardIsClaimedForHimAndCountedBeforeTheInvitationOpens)
{
    const Claimed claimed = PlayOneClaim("", OPEN_FROM_HUD + REWARD_SHOWN + TAKE
            // The counter, in sight with the reward counted, before the invitation hides the HUD.
            + "wait-text money1/text 1,800\n" + INVITATION_SHOWN);
    EXPECT_EQ(claimed.Claim.value("aid", 0), INVITE_OFFER);
    EXPECT_EQ(claimed.Claim.value("fuid", std::string()), "9001");
    EXPECT_EQ(claimed.Coins, 300);
}

TEST(InviteFriendsScriptTest, TheFriendsRewardIsClaimedOnceForTheOfferAndTheInvitationFollows)
{
    const Claimed claimed = PlayOneClaim("offers-invite-friends-enough", OPEN_FROM_HUD + REWARD_SHOWN + TAKE + INVITATION_SHOWN);
    EXPECT_EQ(claimed.Claim.value("aid", 0), INVITE_OFFER);
    EXPECT_FALSE(claimed.Claim.contains("fuid"));
    EXPECT_EQ(claimed.Coins, 1000);
    EXPECT_EQ(claimed.Crystals, 25);
}

TEST(InviteFriendsScriptTest, TheQueuedWelcomeShowsWhoInvitedAndItsTakeClaimsTheRewardOnce)
{
    const Claimed claimed = PlayOneClaim("offers-invite-welcome",
        "wait-loaded\n" + REWARD_SHOWN + "wait-text OfferInviteFriendsRewardWindow/Content/Panel/friendItem/txtName Oleg\n"
            + TAKE + "wait 1\nwait-text money1/text 2,000\n");
    EXPECT_EQ(claimed.Claim.value("aid", 0), WELCOME_OFFER);
    EXPECT_EQ(claimed.Coins, 500);
    EXPECT_EQ(claimed.Crystals, 5);
}

} // namespace
