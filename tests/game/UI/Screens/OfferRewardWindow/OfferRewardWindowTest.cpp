// The reward offer's window: any way of closing takes the gift once, shows it
// in the reward window and closes when that one does.

#include "game/UI/Screens/RewardWindowFixture.h"

#include "UI/Screens/OfferRewardWindow/OfferRewardWindow.h"
#include "UI/Screens/YouGotItemsWindow/YouGotItemsWindow.h"

#include <gtest/gtest.h>

namespace {

class OfferRewardWindowTest : public test::RewardWindowFixture {
protected:
    OfferRewardWindow* Open(std::vector<ItemCount> items)
    {
        OfferRewardWindow::RewardOffer offer;
        offer.Title = "Gift";
        offer.RewardItems = items;
        offer.GetPrize = [this, items](bool needLock) {
            Claims.push_back(needLock);
            return engine::Promise<std::vector<ItemCount>>::Resolved(items);
        };
        Closed = OfferRewardWindow::Of(*Windows, offer);
        Seconds(1);
        return Windows->GetOpenWindow<OfferRewardWindow>();
    }

    std::vector<bool> Claims;
    engine::Promise<void> Closed;
};

TEST_F(OfferRewardWindowTest, TheBackKeyTakesTheGiftOnceAndTheWindowClosesWithTheRewardWindow)
{
    OfferRewardWindow* window = Open({ItemCount(COINS, 30), ItemCount(CRYSTALS, 3)});
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->rewardList->GetGameObject().ChildCount(), 2U);

    Back();
    EXPECT_EQ(Claims, std::vector<bool>{false}) << "claimed without the input lock";
    auto* reward = Windows->GetOpenWindow<YouGotItemsWindow>();
    ASSERT_NE(reward, nullptr);
    EXPECT_EQ(reward->ItemCounts(), (std::vector<ItemCount>{ItemCount(COINS, 30), ItemCount(CRYSTALS, 3)}));
    EXPECT_FALSE(window->WasClose());

    reward->Close();
    EXPECT_TRUE(window->WasClose());
    EXPECT_TRUE(Closed.IsResolved());
    EXPECT_EQ(Claims.size(), 1U);
}

TEST_F(OfferRewardWindowTest, ASecondCloseWhileTakingClosesWithoutASecondClaim)
{
    OfferRewardWindow* window = Open({ItemCount(COINS, 30)});
    ASSERT_NE(window, nullptr);
    Press(*window, "Content/Panel/takeBtn");
    window->Close();
    EXPECT_TRUE(window->WasClose());
    EXPECT_EQ(Claims.size(), 1U);
}

TEST_F(OfferRewardWindowTest, AnEmptyGiftIsStillClaimedAndTheWindowClosesAtOnce)
{
    OfferRewardWindow* window = Open({});
    ASSERT_NE(window, nullptr);
    Press(*window, "Content/Panel/takeBtn");
    EXPECT_EQ(Claims.size(), 1U);
    EXPECT_EQ(Windows->GetOpenWindow<YouGotItemsWindow>(), nullptr);
    EXPECT_TRUE(window->WasClose());
}

} // namespace
