// The invite-friends offer's windows on the farm scene: one reward window per
// joined friend in turn, each claiming for its own friend, then the threshold
// reward for as long as it is owed, then the invite window.

#include "game/User/Offers/OfferSceneFixture.h"

#include "Core/GameTime.h"
#include "UI/Screens/Offers/OfferInviteFriendsRewardWindow.h"
#include "UI/Screens/Offers/OfferInviteFriendsWindow2.h"
#include "UI/WindowsSystem/Components/WindowsController.h"
#include "User/Offers/InviteFriends/UserOfferInviteFriends.h"
#include "User/UserData.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <memory>
#include <string>
#include <vector>

namespace {

// The test opens the offer on a running scene and closes its windows one after another, reading
// both the window on top and the claims that reached the server. Closing a reward window sends its
// claim and lets the next window open, so the order of windows and the order of claims are checked
// together. The record has two new friends and 3 of 3 joined, which makes both kinds of reward due
// from the start.
class UserOfferInviteFriendsWindowsTest : public test::OfferSceneFixture {
protected:
    UserOfferInviteFriendsWindowsTest()
        : OfferSceneFixture({{"items.json", R"({"items": {"0": {"id": 0, "#id": "Null"}, "1": {"id": 1, "#id": "Money1"},
                "2": {"id": 2, "#id": "Money2"}, "3": {"id": 3, "#id": "Exp"}}})"}},
            {})
    {
        // The scripted server only moves when it is polled, so without this hook no claim would
        // get through however many frames run.
        _poll = _application.AddHook(engine::FramePhase::Network, [this] { Server.Poll(); });
        auto data = nlohmann::ordered_json::parse(R"({"type": "frnd", "need": 3, "prg": 3, "fits": [{"id": 1, "cnt": 300}],
            "rits": [{"id": 2, "cnt": 25}], "new_friends": ["a", "b"]})");
        data["tm"] = GameTime::Now() + 3600;
        Offer = std::dynamic_pointer_cast<UserOfferInviteFriends>(UserOffers::CreateOffer(1443, data));
        // The profiles of both new friends are put in by hand, so the reward windows have them
        // without a fetch.
        for (const char* uid : {"a", "b"}) {
            Offer->FriendDatas[uid] = std::make_shared<UserData>(uid);
        }
    }

    // The claims sent, as "friend <uid>" or "threshold".
    std::vector<std::string> Claims() const
    {
        std::vector<std::string> claims;
        for (const auto& request : Server.Sent()) {
            const std::string body(request.Body.begin(), request.Body.end());
            // The windows send behaviour logs as well, and those bodies are passed over.
            if (body.find(R"("action":"actionrwrs")") == std::string::npos) {
                continue;
            }
            // The search includes both quotes, so "a" matches the friend's uid but not names such
            // as "action" or "aid". A body with neither uid counts as the threshold claim.
            const bool a = body.find(R"("a")") != std::string::npos;
            const bool b = body.find(R"("b")") != std::string::npos;
            claims.push_back(a ? "friend a" : b ? "friend b" : "threshold");
        }
        return claims;
    }
    OfferInviteFriendsRewardWindow* RewardWindow() const
    {
        return Windows->GetOpenWindow<OfferInviteFriendsRewardWindow>();
    }
    // A missing window ends only this helper, not the test that called it; the failure is still
    // recorded.
    void CloseReward()
    {
        OfferInviteFriendsRewardWindow* window = RewardWindow();
        ASSERT_NE(window, nullptr);
        window->Back();
        // The claim waits behind the batch of behaviour logs the window sent first.
        Frames(300);
    }

    std::shared_ptr<UserOfferInviteFriends> Offer;
    engine::Disposable _poll;
};

TEST_F(UserOfferInviteFriendsWindowsTest, EachFriendThenTheOwedThresholdThenTheInviteWindow)
{
    Offer->TryOpenWindow(std::nullopt);
    Frames(5);
    ASSERT_NE(RewardWindow(), nullptr);
    EXPECT_EQ(RewardWindow()->Type(), OfferInviteFriendsRewardWindow::TYPE_FRIEND_INVITED);
    // One close for each friend: the first claims for "a" and brings up the window of "b", the
    // second claims for "b".
    CloseReward();
    CloseReward();
    EXPECT_EQ(Claims(), (std::vector<std::string>{"friend a", "friend b"}));

    ASSERT_NE(RewardWindow(), nullptr);
    EXPECT_EQ(RewardWindow()->Type(), OfferInviteFriendsRewardWindow::TYPE_THRESHOLD_REWARD);
    CloseReward();
    ASSERT_NE(RewardWindow(), nullptr) << "the count still reaches the need: offered again";
    EXPECT_EQ(RewardWindow()->Type(), OfferInviteFriendsRewardWindow::TYPE_THRESHOLD_REWARD);
    // The joined count stays at 3 of 3 after a claim, so the threshold window would keep coming
    // back. Emptying the reward before the close ends that, yet the window being closed still
    // sends its claim, which makes the fourth one below.
    Offer->Reward = std::vector<ItemCount>{};
    CloseReward();
    EXPECT_EQ(Claims(), (std::vector<std::string>{"friend a", "friend b", "threshold", "threshold"}));
    EXPECT_EQ(RewardWindow(), nullptr);
    EXPECT_NE(Windows->GetOpenWindow<OfferInviteFriendsWindow2>(), nullptr);
}

} // namespace
