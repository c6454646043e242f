// Taking the car's reward while an advert reward is on offer: the reward
// window shows first, and the take ("carorderrwrd2") and the items wait for
// the player's choice there; a watched advert adds its reward.

#include "game/User/Ad/AdvertRewardWindowFixture.h"

#include "Game.h"
#include "Network/Queries/ServerObjects/Orders/ServerCarOrders.h"
#include "UI/Screens/YouGotItemsWindow/YouGotItemsNewWindow.h"
#include "UI/WindowsSystem/Components/WindowsController.h"
#include "User/CarOrders/UserCarOrders.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

// The same number picks the partner's point and fills "advert_id" in the car's record, which ties
// the advert on offer to this reward.
constexpr int ADVERT_POINT = 14;
constexpr const char* AD_BUTTON = "Content/Panel/adBtn";
constexpr const char* TAKE_BUTTON = "Content/Panel/getRwdBtn";

class UserCarOrdersRewardWindowTest : public test::AdvertRewardWindowFixture {
protected:
    UserCarOrdersRewardWindowTest()
    {
        Partner = &ReadyPoint(ADVERT_POINT);
        // Ten coins are on offer unless a test replaces them, so a final total of 30 rather than
        // 40 shows that an unwatched advert paid nothing.
        Partner->RewardItems = std::vector<ItemCount>{ItemCount(COINS, 10)};
        Game::User->CarOrders = Board = std::make_shared<UserCarOrders>();
        const auto record = engine::json::FromText<ServerCarOrders>(
            R"({"reward": [{"id": 1, "cnt": 30}], "advert_id": )" + std::to_string(ADVERT_POINT) + "}");
        Board->Update(&*record);
        Frames(5);
    }

    ~UserCarOrdersRewardWindowTest() override { Game::User->CarOrders.reset(); }

    YouGotItemsNewWindow* OpenReward()
    {
        // The promise is kept in a member because the take is still open when this returns; the
        // tests look at it again after pressing a button.
        Taken = Board->GetReward();
        Frames(30);
        // Null means that there is no windows system or that the reward window did not open within
        // the thirty frames, so callers assert on it first.
        return Game::Windows() != nullptr ? Game::Windows()->GetOpenWindow<YouGotItemsNewWindow>() : nullptr;
    }

    std::shared_ptr<UserCarOrders> Board;
    UserPartnersPoint* Partner = nullptr;
    engine::Promise<void> Taken;
};

TEST_F(UserCarOrdersRewardWindowTest, TheTakeWaitsForTheWindow)
{
    YouGotItemsNewWindow* window = OpenReward();
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(Taken.IsPending());
    EXPECT_FALSE(WasQueued("carorderrwrd2"));
    EXPECT_EQ(Coins(), 0);

    Press(*window, TAKE_BUTTON);
    Frames(5);
    EXPECT_TRUE(WasQueued("carorderrwrd2"));
    EXPECT_FALSE(Board->CanGetReward());
    EXPECT_TRUE(Taken.IsResolved());
    EXPECT_EQ(Coins(), 30);
}

TEST_F(UserCarOrdersRewardWindowTest, AWatchedAdvertAddsItsRewardTakenAsAShareOfTheCarsReward)
{
    // A count of 0 with a 50 percent bonus makes the advert's reward depend on the car's: half of
    // 30 is 15, and 30 + 15 gives the 45 coins expected below.
    ItemCount half(COINS, 0);
    half.BonusPercent = 50;
    Partner->RewardItems = std::vector<ItemCount>{half};
    YouGotItemsNewWindow* window = OpenReward();
    ASSERT_NE(window, nullptr);
    Press(*window, AD_BUTTON);
    ASSERT_EQ(Adverts().Shown, std::vector<int>{ADVERT_POINT});
    // Resolving the advert's answer is what queues the take here, before the take button is
    // pressed; the coins are checked after that press.
    Adverts().Answer.Resolve(AdOptions::Of(ADVERT_POINT, std::nullopt));
    Frames(5);
    EXPECT_TRUE(WasQueued("carorderrwrd2")) << "the take goes with the advert's keys";

    Press(*window, TAKE_BUTTON);
    Frames(5);
    EXPECT_TRUE(Taken.IsResolved());
    EXPECT_EQ(Coins(), 45);
    EXPECT_EQ(Partner->RewardItems->front().Count, 0) << "the partner's own reward stays a share";
}

} // namespace
