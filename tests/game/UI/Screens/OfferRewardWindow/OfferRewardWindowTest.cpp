// The reward offer's window: any way of closing takes the gift once, shows it
// in the reward window and closes when that one does.

#include "game/UI/Screens/RewardWindowFixture.h"

#include "UI/Screens/OfferRewardWindow/OfferRewardWindow.h"
#include "UI/Screens/YouGotItemsWindow/YouGotItemsWindow.h"
#include "User/Offers/UserOfferReward.h"
#include "User/UserItems.h"

#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

namespace {

// Each test builds an offer from a list of items, opens its window and closes it in a different
// way, then checks how often the gift was added. Open notes the coins beforehand and keeps the
// promise of the window's close in Closed; CoinsGained measures against that count. A second claim
// of 30 coins would therefore show as 60.
class OfferRewardWindowTest : public test::RewardWindowFixture {
protected:
    // Without a server the gift is only added early: each claim shows in the counts.
    OfferRewardWindow* Open(const std::vector<ItemCount>& items)
    {
        // Made as an array from the start, so an empty gift is sent as an empty list and not as
        // null.
        nlohmann::ordered_json rits = nlohmann::ordered_json::array();
        for (const ItemCount& item : items) {
            rits.push_back({{"id", item.ItemId}, {"cnt", item.Count}});
        }
        Offer = std::make_shared<UserOfferReward>(70);
        Offer->Update({{"id", 70}, {"type", "r"}, {"rits", rits}});
        CoinsBefore = Items().Get(COINS, 1);
        Closed = OfferRewardWindow::Of(*Windows, Offer);
        Seconds(1);
        return Windows->GetOpenWindow<OfferRewardWindow>();
    }
    // The gift's coins, those still flying to their counter included.
    int CoinsGained() const
    {
        // Coins in flight are not yet in the item count: with none booked and 30 flying the gain
        // is still 30.
        const auto flying = Flying();
        return Items().Get(COINS, 1) - CoinsBefore + (flying.contains(COINS) ? flying.at(COINS) : 0);
    }

    std::shared_ptr<UserOfferReward> Offer;
    int CoinsBefore = 0;
    engine::Promise<void> Closed;
};

TEST_F(OfferRewardWindowTest, TheBackKeyTakesTheGiftOnceAndTheWindowClosesWithTheRewardWindow)
{
    OfferRewardWindow* window = Open({ItemCount(COINS, 30), ItemCount(CRYSTALS, 3)});
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->rewardList->GetGameObject().ChildCount(), 2U);

    Back();
    EXPECT_TRUE(Offer->Removed()) << "claimed";
    EXPECT_EQ(CoinsGained(), 30);
    auto* reward = Windows->GetOpenWindow<YouGotItemsWindow>();
    ASSERT_NE(reward, nullptr);
    EXPECT_EQ(reward->ItemCounts(), (std::vector<ItemCount>{ItemCount(COINS, 30), ItemCount(CRYSTALS, 3)}));
    // The offer's window stays open beneath the reward window and follows only when that one
    // closes.
    EXPECT_FALSE(window->WasClose());

    reward->Close();
    EXPECT_TRUE(window->WasClose());
    EXPECT_TRUE(Closed.IsResolved());
    EXPECT_EQ(CoinsGained(), 30) << "claimed once";
}

TEST_F(OfferRewardWindowTest, ASecondCloseWhileTakingClosesWithoutASecondClaim)
{
    OfferRewardWindow* window = Open({ItemCount(COINS, 30)});
    ASSERT_NE(window, nullptr);
    Press(*window, "Content/Panel/takeBtn");
    // The press has already claimed the gift, so this close may only shut the window.
    window->Close();
    EXPECT_TRUE(window->WasClose());
    EXPECT_EQ(CoinsGained(), 30) << "claimed once";
}

TEST_F(OfferRewardWindowTest, AnEmptyGiftIsStillClaimedAndTheWindowClosesAtOnce)
{
    OfferRewardWindow* window = Open({});
    ASSERT_NE(window, nullptr);
    Press(*window, "Content/Panel/takeBtn");
    EXPECT_TRUE(Offer->Removed()) << "claimed";
    // With nothing to show, the reward window is skipped, and so there is no close to wait for.
    EXPECT_EQ(Windows->GetOpenWindow<YouGotItemsWindow>(), nullptr);
    EXPECT_TRUE(window->WasClose());
}

} // namespace
