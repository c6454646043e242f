// The invite-friends offer of the stock sample (friend 9001 has joined, 300
// coins for each friend) played from the HUD's invite button: the friend's
// reward window comes first, its take claims the reward for that friend once,
// and the coins reach the HUD's counter before the invitation window covers it.

#include "integration/DevServerProcess.h"
#include "integration/FarmScriptRun.h"

#include "engine/json/Value.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

namespace {

constexpr const char* INVITE_COINS = "1";
constexpr int FRIEND_REWARD = 300;

TEST(InviteFriendRewardScriptTest, AJoinedFriendsRewardIsClaimedForHimAndCountedBeforeTheInvitationOpens)
{
    DevServerProcess server;
    server.Start();
    FarmScriptRun run("invite-friend-reward");
    std::string output;
    const int status = run.Play(server,
        "wait-loaded\nwait 2\ntap-ui buttons/btnInviteFriends\n"
        "wait-ui OfferInviteFriendsRewardWindow/Content/Panel/getRwdBtn\nwait 1\n"
        "tap-ui OfferInviteFriendsRewardWindow/Content/Panel/getRwdBtn\n"
        // The counter, in sight with the reward counted, before the invitation hides the HUD.
        "wait-text money1/text 1,800\n"
        "wait-ui OfferInviteFriendsWindow2/Content/Panel/btn\nwait 1\n"
        "check-window OfferInviteFriendsWindow2\nquit\n",
        60, output);
    ASSERT_EQ(status, 0) << output;

    const std::vector<engine::json::Value> claims = FarmScriptRun::Sent(server, "actionrwrs");
    ASSERT_EQ(claims.size(), 1u) << output;
    EXPECT_EQ(claims[0].value("aid", 0), 1443);
    EXPECT_EQ(claims[0].value("fuid", std::string()), "9001");
    std::ifstream sample(server.DataFolder() / "player.json");
    const engine::json::Value start = engine::json::Value::parse(sample)["items"];
    const engine::json::Value items = FarmScriptRun::SavedRecord(server)["items"];
    EXPECT_EQ(items.value(INVITE_COINS, 0), start.value(INVITE_COINS, 0) + FRIEND_REWARD) << items.dump();
}

} // namespace
