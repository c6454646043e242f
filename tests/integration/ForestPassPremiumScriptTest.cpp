// The forest's premium pass on the sample farm against the development server:
// the lobby's rewards tab offers it ("Activate"), its window reads whole with
// the pass's store price, and a tap on the price pays the room's pass position
// ("payment" alone), which opens the pass and closes the window.

#include "integration/ScreenScriptFixture.h"

#include "integration/FarmScriptRun.h"
#include "integration/ForestLobbyScript.h"

#include "Core/Controllers/ForestEventController.h"
#include "Game.h"
#include "GameInputScriptView.h"
#include "UI/Screens/MiniGame/MiniGamePassMainPremiumWindow.h"
#include "User/MiniGames/CurrentForest.h"
#include "User/MiniGames/MiniGameThresholds.h"

#include <gtest/gtest.h>

#include <string>

namespace {

class ForestPassPremiumScriptTest : public ScreenScriptFixture {
protected:
    // The sample room sells its pass at this bank position.
    static constexpr int PASS_POSITION = 1624;

    ForestPassPremiumScriptTest() : ScreenScriptFixture("forest-pass") {}
};

TEST_F(ForestPassPremiumScriptTest, TheRewardsTabSellsThePassAndItsPaymentOpensIt)
{
    Screen screen = LoadAt({1280, 720});
    GameInputScriptView view;
    // The lobby's greeting and animated tutorial go first, as a player taps them away.
    ASSERT_TRUE(Play(*screen.Host, view,
        forest_lobby::Open() + "tap-ui chestButton\nwait 2\ntap-ui buyPremiumButton\nwait-ui MiniGamePassMainPremiumWindow\nwait 1\n"
              "wait-text MiniGamePassMainPremiumWindow/Content/Panel/titleText Forest pass\n"
              "wait-text MiniGamePassMainPremiumWindow/Content/Panel/buyButton $3.99\n"
              "check-window MiniGamePassMainPremiumWindow\n"));

    ASSERT_TRUE(Play(*screen.Host, view, "tap-ui MiniGamePassMainPremiumWindow/Content/Panel/buyButton\nwait 1\n"));
    ASSERT_TRUE(UntilAnswered([this] { return !Sent("payment").empty(); }));
    EXPECT_EQ(Sent("payment")[0].value("pos", 0), PASS_POSITION);
    ASSERT_TRUE(RunUntil([] { return Open<MiniGamePassMainPremiumWindow>() == nullptr; })) << "the purchase closes the window";
    const auto room = ForestEventController::Current();
    ASSERT_NE(room, nullptr);
    ASSERT_NE(room->Thresholds, nullptr);
    EXPECT_TRUE(room->Thresholds->IsPremiumBought) << "the pass is open";
    const engine::json::Value record = FarmScriptRun::SavedRecord(_server);
    EXPECT_EQ(record["mini_games"]["forest"]["Data"]["players"]["1"].value("prm", 0), 1);
}

} // namespace
