// Collecting a decoration's reward through the received-items window: the
// claim ("decor_reward") and the items wait for the player's choice there, a
// watched advert adds its own items, and with no advert ready the reward is
// taken at once without a window.

#include "game/User/Ad/AdvertRewardWindowFixture.h"

#include "Game.h"
#include "Network/Queries/ServerObjects/Map/ServerUserDecorReward.h"
#include "UI/Screens/YouGotItemsWindow/YouGotItemsNewWindow.h"
#include "UI/WindowsSystem/Components/WindowsController.h"
#include "User/Rewards/DecorRewardWindows.h"
#include "User/Rewards/UserDecorReward.h"
#include "User/UserItems.h"

#include "engine/json/Mapper.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace {

constexpr int ADVERT_POINT = 14;
constexpr const char* AD_BUTTON = "Content/Panel/adBtn";
constexpr const char* TAKE_BUTTON = "Content/Panel/getRwdBtn";

class DecorRewardWindowsTest : public test::AdvertRewardWindowFixture {
protected:
    DecorRewardWindowsTest()
    {
        DecorRewardWindows::Use(nullptr);
        const auto record = engine::json::FromText<ServerUserDecorReward>(
            R"({"tm": 5, "max": 3, "cnt": 0, "rwrd": [{"id": 1, "cnt": 5}], "advert_id": )"
            + std::to_string(ADVERT_POINT) + R"(, "advert_reward": {"items": [{"id": 1, "cnt": 3}]}})");
        Reward->Update(record ? &*record : nullptr);
        Frames(5);
    }

    YouGotItemsNewWindow* Collect()
    {
        Reward->GetReward(17, 1);
        Frames(30);
        return Game::Windows() != nullptr ? Game::Windows()->GetOpenWindow<YouGotItemsNewWindow>() : nullptr;
    }

    std::shared_ptr<UserDecorReward> Reward = std::make_shared<UserDecorReward>();
};

TEST_F(DecorRewardWindowsTest, TheClaimWaitsForTheWindowAndAWatchedAdvertAddsItsItems)
{
    struct Case {
        bool WatchAdvert;
        int Coins;
    };
    ReadyPoint(ADVERT_POINT);
    for (const Case& item : {Case{false, 5}, Case{true, 8}}) {
        SCOPED_TRACE(item.WatchAdvert ? "advert watched" : "plain take");
        Reward->ServerRequestSended = false;
        Game::User->Items = std::make_shared<UserItems>(*Game::User);
        const int queuedBefore = QueuedCount("decor_reward");
        YouGotItemsNewWindow* window = Collect();
        ASSERT_NE(window, nullptr);
        EXPECT_EQ(QueuedCount("decor_reward"), queuedBefore) << "nothing goes out before the player chooses";
        EXPECT_EQ(Coins(), 0);

        if (item.WatchAdvert) {
            Press(*window, AD_BUTTON);
            ASSERT_EQ(Adverts().Shown.back(), ADVERT_POINT);
            Adverts().Answer.Resolve(AdOptions::Of(ADVERT_POINT, std::nullopt));
            Frames(5);
        }
        if (Game::Windows()->GetOpenWindow<YouGotItemsNewWindow>() == window) {
            Press(*window, TAKE_BUTTON);
        }
        Frames(30);
        EXPECT_EQ(QueuedCount("decor_reward"), queuedBefore + 1);
        EXPECT_TRUE(Reward->ServerRequestSended);
        EXPECT_EQ(Coins(), item.Coins);
        EXPECT_EQ(Game::Windows()->GetOpenWindow<YouGotItemsNewWindow>(), nullptr);
    }
}

TEST_F(DecorRewardWindowsTest, WithNoAdvertReadyTheRewardIsTakenAtOnceWithoutAWindow)
{
    EXPECT_EQ(Collect(), nullptr);
    EXPECT_TRUE(WasQueued("decor_reward"));
    EXPECT_EQ(Coins(), 5);
}

} // namespace
