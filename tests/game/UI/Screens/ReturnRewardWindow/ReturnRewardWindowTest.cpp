// The return reward: any close claims it, a granted claim shows it in the
// reward window, and a claim that fails or never answers leaves the window closable.

#include "game/UI/Screens/RewardWindowFixture.h"

#include "UI/Screens/ReturnRewardWindow/ReturnRewardWindow.h"
#include "UI/Screens/YouGotItemsWindow/YouGotItemsWindow.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace {

class ReturnRewardWindowTest : public test::RewardWindowFixture {
protected:
    ReturnRewardWindow* Open()
    {
        ReturnRewardWindow::ReturnOffer offer;
        offer.RewardItems = {ItemCount(COINS, 50), ItemCount(CRYSTALS, 5)};
        offer.GetReward = [this] {
            ++Claims;
            Claim = engine::Promise<std::vector<ItemCount>>();
            return Claim;
        };
        Closed = ReturnRewardWindow::Of(*Windows, offer);
        Seconds(1);
        return Windows->GetOpenWindow<ReturnRewardWindow>();
    }

    int Claims = 0;
    engine::Promise<std::vector<ItemCount>> Claim;
    engine::Promise<void> Closed;
};

TEST_F(ReturnRewardWindowTest, TheBackKeyClaimsAndTheWindowClosesWithTheRewardWindow)
{
    ReturnRewardWindow* window = Open();
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->content->GetGameObject().ChildCount(), 2U);
    Back();
    EXPECT_EQ(Claims, 1);
    EXPECT_FALSE(window->WasClose());
    Claim.Resolve({ItemCount(COINS, 50)});
    auto* reward = Windows->GetOpenWindow<YouGotItemsWindow>();
    ASSERT_NE(reward, nullptr);
    reward->Close();
    EXPECT_TRUE(window->WasClose());
    EXPECT_EQ(Claims, 1);
    EXPECT_EQ(Flying(), (std::map<int, int>{{COINS, 50}}));
}

TEST_F(ReturnRewardWindowTest, AFailedClaimClearsTheGuardAndTheWindowCloses)
{
    ReturnRewardWindow* window = Open();
    ASSERT_NE(window, nullptr);
    Press(*window, "Content/Panel/takeBtn");
    Claim.Reject(std::make_exception_ptr(std::runtime_error("server error")));
    EXPECT_FALSE(window->WasClose());

    Press(*window, "Content/Panel/takeBtn");
    EXPECT_EQ(Claims, 2) << "the take button may try again";
    Claim.Reject(std::make_exception_ptr(std::runtime_error("server error")));
    window->Close();
    EXPECT_TRUE(window->WasClose()) << "closing no longer claims once the claim failed";
    EXPECT_EQ(Claims, 2);
    EXPECT_TRUE(Closed.IsResolved());
}

TEST_F(ReturnRewardWindowTest, AClaimThatNeverAnswersDoesNotHoldTheWindow)
{
    ReturnRewardWindow* window = Open();
    ASSERT_NE(window, nullptr);
    window->Close();
    EXPECT_EQ(Claims, 1);
    window->Close();
    EXPECT_TRUE(window->WasClose());
    EXPECT_EQ(Claims, 1);
    Claim.Resolve({ItemCount(CRYSTALS, 5)});
    EXPECT_NE(Windows->GetOpenWindow<YouGotItemsWindow>(), nullptr) << "a late grant still shows the reward";
}

} // namespace
