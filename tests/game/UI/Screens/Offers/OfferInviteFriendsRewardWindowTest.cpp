// The invite-friends reward window: nothing opens without a positive count; the first close claims and waits, a second
// close during the claim closes at once, and the items fly once, its promise
// settling when they have landed; each kind lays out its friend or its gift.

#include "game/UI/Screens/RewardWindowFixture.h"

#include "UI/Screens/Offers/OfferInviteFriendsRewardWindow.h"
#include "UI/Screens/Offers/OfferInviteFriendsRewardWindowFriendItem.h"
#include "UI/Screens/YouGotItemsWindow/YouGotItemsNewWindowScrollContainer.h"
#include "User/UserData.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Text.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace {

using Counts = std::vector<ItemCount>;

// Plays the caller of the reward window: it supplies the claim function and settles the claim by
// hand, so a test can stop between the first close, the claim's answer and the landing of the
// items. The window takes its promise from the claim function, while the promise returned on
// opening tells the caller when everything is over. The tests follow both, together with the items
// in flight.
class OfferInviteFriendsRewardWindowTest : public test::RewardWindowFixture {
protected:
    OfferInviteFriendsRewardWindowTest()
    {
        Friend->SetFirstName("Ann");
    }

    // Looks the window up by type; null means none is open, which the first test relies on.
    OfferInviteFriendsRewardWindow* Top() const { return Windows->GetOpenWindow<OfferInviteFriendsRewardWindow>(); }

    std::shared_ptr<UserData> Friend = std::make_shared<UserData>("9001");
    engine::Promise<void> Claim;
    int Claims = 0;
    // Every call counts and puts a fresh pending promise in Claim. Resolving Claim therefore
    // affects only the latest call, and has to come after the close that started it.
    OfferInviteFriendsRewardWindow::RewardFunction Take = [this] {
        ++Claims;
        Claim = engine::Promise<void>();
        return Claim;
    };
};

TEST_F(OfferInviteFriendsRewardWindowTest, NoPositiveCountOpensNothing)
{
    // An empty list, a zero and a negative count are alike: there is nothing to give.
    for (const Counts& reward : {Counts{}, Counts{ItemCount(COINS, 0)}, Counts{ItemCount(COINS, -3)}}) {
        SCOPED_TRACE(reward.size());
        auto shown = OfferInviteFriendsRewardWindow::Of(
            Windows, reward, OfferInviteFriendsRewardWindow::TYPE_THRESHOLD_REWARD, Take, nullptr, 3, nullptr, true, true);
        // The promise is already settled, so a caller that waits for the window goes on at once.
        EXPECT_TRUE(shown.IsResolved());
    }
    // A window opened by mistake gets a frame to appear before the lookup.
    Frame();
    EXPECT_EQ(Top(), nullptr);
    EXPECT_EQ(Claims, 0);
}

TEST_F(OfferInviteFriendsRewardWindowTest, TheBackKeyClaimsFirstAndASecondCloseDuringTheClaimClosesAtOnce)
{
    // The zero crystals ride along to show that they are dropped while the 300 coins stay.
    auto closed = OfferInviteFriendsRewardWindow::Of(Windows, {ItemCount(COINS, 300), ItemCount(CRYSTALS, 0)},
        OfferInviteFriendsRewardWindow::TYPE_FRIEND_INVITED, Take, Friend, 0, nullptr, true, true);
    Frames(40);
    OfferInviteFriendsRewardWindow* window = Top();
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->ItemCounts(), Counts{ItemCount(COINS, 300)}) << "only positive counts are shown";
    Back();
    EXPECT_EQ(Claims, 1);
    EXPECT_FALSE(window->WasClose()) << "the claim is under way";
    // The claim is still pending, so this close cannot have waited for it; the coins start to fly
    // without the answer.
    window->Close();
    EXPECT_TRUE(window->WasClose());
    EXPECT_EQ(Flying(), (std::map<int, int>{{COINS, 300}}));
    EXPECT_TRUE(closed.IsPending()) << "what comes next waits for the coins to reach the counter";
    // The late answer arrives after the window has closed. It must not launch the coins a second
    // time or claim again.
    Claim.Resolve();
    Frame();
    EXPECT_EQ(Flying(), (std::map<int, int>{{COINS, 300}})) << "the items fly once";
    EXPECT_EQ(Claims, 1);
    Seconds(3);
    EXPECT_TRUE(Flying().empty());
    EXPECT_TRUE(closed.IsResolved()) << "resolved once they have landed";
}

TEST_F(OfferInviteFriendsRewardWindowTest, AFriendKindShowsTheFriendAndTheThresholdKindItsGift)
{
    OfferInviteFriendsRewardWindow::Of(Windows, {ItemCount(COINS, 5)}, OfferInviteFriendsRewardWindow::TYPE_FRIEND_SALUTE,
        Take, Friend, 0, nullptr, true, false)
        .Done();
    Frames(3);
    OfferInviteFriendsRewardWindow* salute = Top();
    ASSERT_NE(salute, nullptr);
    EXPECT_EQ(salute->txtHeader->GetText(), Game::Localize("friend_salute_title"));
    ASSERT_TRUE(salute->friendItem);
    EXPECT_TRUE(salute->friendItem->GetGameObject().ActiveSelf());
    EXPECT_EQ(salute->friendItem->txtName->GetText(), "Ann");
    EXPECT_FALSE(salute->gift->ActiveSelf());
    EXPECT_FALSE(salute->txtInvited->GetGameObject().ActiveSelf());
    // The friend layout puts the item row lower than the threshold layout checked below, at -220
    // against -40, and the latter also enlarges it to 1.2.
    EXPECT_EQ(salute->normalScrollContainer->GetGameObject().GetTransform().LocalPosition(), (engine::Vector3{0, -220, 0}));
    salute->Close();
    // Answers the claim that the close has just started, so the salute window can finish and Top()
    // then finds the threshold window.
    Claim.Resolve();
    Frames(30);

    // This kind is opened without a friend; the count 3 is what appears in the invited text.
    OfferInviteFriendsRewardWindow::Of(Windows, {ItemCount(CRYSTALS, 25)},
        OfferInviteFriendsRewardWindow::TYPE_THRESHOLD_REWARD, Take, nullptr, 3, nullptr, true, false)
        .Done();
    Frames(3);
    OfferInviteFriendsRewardWindow* threshold = Top();
    ASSERT_NE(threshold, nullptr);
    EXPECT_FALSE(threshold->friendItem->GetGameObject().ActiveSelf());
    EXPECT_TRUE(threshold->gift->ActiveSelf());
    EXPECT_TRUE(threshold->txtInvited->GetGameObject().ActiveSelf());
    EXPECT_EQ(threshold->txtInvited->GetText(), Game::Localize("friend_invited_count", {"3"}));
    const engine::Transform& scroll = threshold->normalScrollContainer->GetGameObject().GetTransform();
    EXPECT_EQ(scroll.LocalPosition(), (engine::Vector3{0, -40, 0}));
    EXPECT_EQ(scroll.LocalScale(), (engine::Vector3{1.2f, 1.2f, 1.2f}));
}

} // namespace
