// The estate's level-up reward window: the received-items window with the
// reward, whose take button claims it and whose close resolves the opening.

#include "game/Static/CatalogueFixture.h"
#include "game/User/Ad/AdvertFixture.h"

#include "Game.h"
#include "UI/Screens/YouGotItemsWindow/YouGotItemsWindow.h"
#include "UI/WindowsSystem/Components/WindowsController.h"
#include "User/Estate/UserEstateScreens.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

constexpr const char* TAKE_BUTTON = "Content/Panel/getRwdBtn";

// Replaces the item catalogue with a two-item one, then opens the real reward window on top of the
// advert fixture and drives it through its take button. The items of the reward below, 4 and 1,
// are the ids this catalogue defines.
class UserEstateScreensTest : public test::AdvertFixture {
protected:
    UserEstateScreensTest() : AdvertFixture(nullptr, true)
    {
        // Settings is put aside before the load and put back after it, because the loaded answer
        // carries only items.json and the window still runs with the fixture's settings.
        const auto settings = Game::Static->Settings;
        Game::Static->LoadWithCrc(*test::AnswerPart({{"items.json",
            R"({"items": {"1": {"id": 1, "#id": "Money1"}, "4": {"id": 4, "#id": "Egg"}}})"}}));
        Game::Static->Settings = settings;
        Frames(5);
    }
};

TEST_F(UserEstateScreensTest, TheRewardWindowShowsTheRewardAndItsTakeButtonClaimsIt)
{
    int claims = 0;
    UserEstateScreens::RewardWindow reward;
    reward.Items = {ItemCount(4, 2), ItemCount(1, 30)};
    // The counter is captured by reference, so it has to outlive the window. The promise is
    // already resolved, so nothing but frames separates the click from the close.
    reward.GetReward = [&claims] {
        ++claims;
        return engine::Promise<void>::Resolved();
    };
    reward.HaveAd = [] { return false; };
    reward.AdvertPoint = UserEstateScreens::AD_REWARD_ESTATE_LEVEL_UP;
    UserEstateScreens screens;
    // One promise is checked twice: pending while the window is open, resolved once the claim has
    // closed it.
    const engine::Promise<void> closed = screens.OpenRewardWindow(reward);
    Frames(30);

    YouGotItemsWindow* window = Game::Windows()->GetOpenWindow<YouGotItemsWindow>();
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->ItemCounts(), reward.Items);
    EXPECT_EQ(claims, 0);
    EXPECT_TRUE(closed.IsPending());

    engine::GameObject* take = window->GetGameObject().Find(TAKE_BUTTON);
    ASSERT_NE(take, nullptr);
    // The click is pushed straight into the button's stream, so no pointer position or layout
    // takes part.
    take->GetComponent<engine::Button>()->OnClick().OnNext(engine::Unit{});
    Frames(60);
    EXPECT_EQ(claims, 1);
    EXPECT_TRUE(closed.IsResolved());
}

} // namespace
