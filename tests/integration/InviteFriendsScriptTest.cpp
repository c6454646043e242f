// The invite-friends offers played by a player against the development
// server: a joined friend's reward from the HUD's invite button on the stock
// sample, whose coins reach the HUD's counter before the invitation window
// covers it; two joined friends' rewards in turn and then the friends reward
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

// The "actionrwrs" claims the script's takes sent, and what the player holds more of afterwards.
struct Claimed {
    std::vector<engine::json::Value> Claims;
    int Coins = 0;
    int Crystals = 0;
};

Claimed PlayClaims(const std::string& scenario, const std::string& script)
{
    DevServerProcess server;
    if (scenario.empty()) {
        server.Start();
    } else {
        server.Start({{"--scenario", scenario}, {}});
    }
    FarmScriptRun run("invite-friends");
    std::string output;
    const int status = run.Play(server, script + "quit\n", 90, output);
    EXPECT_EQ(status, 0) << output;
    std::ifstream sample(server.DataFolder() / "player.json");
    const engine::json::Value start = engine::json::Value::parse(sample)["items"];
    const engine::json::Value items = FarmScriptRun::SavedRecord(server)["items"];
    return {FarmScriptRun::Sent(server, "actionrwrs"), items.value(INVITE_COINS, 0) - start.value(INVITE_COINS, 0),
        items.value(INVITE_CRYSTALS, 0) - start.value(INVITE_CRYSTALS, 0)};
}

// The reward window of that friend, or with that title, is up.
std::string RewardOf(const std::string& friendName)
{
    return "wait-text OfferInviteFriendsRewardWindow/Content/Panel/friendItem/txtName " + friendName + "\n" + REWARD_SHOWN;
}
const std::string FRIENDS_REWARD_SHOWN =
    "wait-text OfferInviteFriendsRewardWindow/Content/Panel/txtHeader Friends reward\n" + REWARD_SHOWN;

TEST(InviteFriendsScriptTest, AJoinedFriendsRewardIsClaimedForHimAndCountedBeforeTheInvitationOpens)
{
    const Claimed claimed = PlayClaims("", OPEN_FROM_HUD + RewardOf("Mira") + TAKE
            // The counter, in sight with the reward counted, before the invitation hides the HUD.
            + "wait-text money1/text 1,800\n" + INVITATION_SHOWN
            // The bar only shows the count: a press in its middle leaves it as it was.
            + "wait 1\ntap-ui OfferInviteFriendsWindow2/Content/Panel/progressBar\nwait 0.5\n"
              "wait-text OfferInviteFriendsWindow2/Content/Panel/progressBar/progressCount Invited: 1/3\n");
    ASSERT_EQ(claimed.Claims.size(), 1u);
    EXPECT_EQ(claimed.Claims[0].value("aid", 0), INVITE_OFFER);
    EXPECT_EQ(claimed.Claims[0].value("fuid", std::string()), "9001");
    EXPECT_EQ(claimed.Coins, 300);
}

TEST(InviteFriendsScriptTest, EachJoinedFriendThenTheFriendsRewardIsClaimedOnceInTurnAndTheInvitationFollows)
{
    const Claimed claimed = PlayClaims("offers-invite-friends-enough",
        OPEN_FROM_HUD + RewardOf("Mira") + TAKE + RewardOf("Oleg") + TAKE + FRIENDS_REWARD_SHOWN + TAKE
            + INVITATION_SHOWN);
    ASSERT_EQ(claimed.Claims.size(), 3u);
    EXPECT_EQ(claimed.Claims[0].value("fuid", std::string()), "9001");
    EXPECT_EQ(claimed.Claims[1].value("fuid", std::string()), "9002");
    EXPECT_FALSE(claimed.Claims[2].contains("fuid")) << "the friends reward is the offer's own";
    for (const engine::json::Value& claim : claimed.Claims) {
        EXPECT_EQ(claim.value("aid", 0), INVITE_OFFER);
    }
    EXPECT_EQ(claimed.Coins, 300 + 300 + 1000);
    EXPECT_EQ(claimed.Crystals, 25);
}

TEST(InviteFriendsScriptTest, TheQueuedWelcomeShowsWhoInvitedAndItsTakeClaimsTheRewardOnce)
{
    const Claimed claimed = PlayClaims("offers-invite-welcome",
        "wait-loaded\n" + RewardOf("Oleg") + TAKE + "wait 1\nwait-text money1/text 2,000\n");
    ASSERT_EQ(claimed.Claims.size(), 1u);
    EXPECT_EQ(claimed.Claims[0].value("aid", 0), WELCOME_OFFER);
    EXPECT_EQ(claimed.Coins, 500);
    EXPECT_EQ(claimed.Crystals, 5);
}

} // namespace
