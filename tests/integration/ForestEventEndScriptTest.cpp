// The end of the forest event on the sample farm against the development
// server: with the room's counting over, its first pass reward taken and
// lollipops left, a tap on the event's icon runs the chain as a player takes
// each window, and each reads whole in the forest's own words: the room
// reward, the premium pass, the world rating reward and the items bought back.
// A decor won with the first place opens the shop on it once the end window
// has closed.

#include "integration/ScreenScriptFixture.h"

#include "integration/FarmScriptRun.h"
#include "integration/HudOfferIcons.h"

#include "GameInputScriptView.h"
#include "UI/Screens/MiniGame/MiniGameEndEventWindow.h"
#include "UI/Screens/Shop/ShopScreen.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

class ForestEventEndScriptTest : public ScreenScriptFixture {
protected:
    ForestEventEndScriptTest() : ScreenScriptFixture("forest-end", "minigames-forest-end") {}

    // The reward chain's commands in the order they reached the server.
    std::vector<std::string> ChainOnTheWire() const
    {
        std::vector<std::string> order;
        for (const std::string& action : FarmScriptRun::Commands(_server)) {
            if (action == "forest_reward" || action == "forest_rating_reward" || action == "forest_end") {
                order.push_back(action);
            }
        }
        return order;
    }
};

TEST_F(ForestEventEndScriptTest, TheIconRunsTheEndsWindowsInTheForestsWords)
{
    Screen screen = LoadAt({1024, 768});
    GameInputScriptView view;
    ASSERT_TRUE(Play(*screen.Host, view,
        "wait 1\n" + hud_offers::TapIcon("panelLeft", hud_offers::FOREST)
            + "wait-ui MiniGameRoomRewardWindow\nwait 2\n"
              "wait-text MiniGameRoomRewardWindow/Content/container/titleText The contest is over\n"
              "check-window MiniGameRoomRewardWindow\ntap-ui container/okButton\n"
              "wait-ui MiniGamePassMainPremiumWindow\nwait 2\ncheck-window MiniGamePassMainPremiumWindow\n"
              "tap-ui MiniGamePassMainPremiumWindow/Content/Panel/closeButton\n"
              "wait-ui MiniGameRewardGlobalRatingWindow\nwait 2\ncheck-window MiniGameRewardGlobalRatingWindow\n"
              "tap-ui MiniGameRewardGlobalRatingWindow/Content/Panel/okButton\n"
              "wait-ui MiniGameEndEventWindow\nwait 2\ncheck-window MiniGameEndEventWindow\n"
              "tap-ui MiniGameEndEventWindow/Content/Panel/okBtn\nwait 1\n"));
    ASSERT_TRUE(UntilAnswered([this] { return ChainOnTheWire().size() >= 3; }));
    EXPECT_EQ(ChainOnTheWire(), (std::vector<std::string>{"forest_reward", "forest_rating_reward", "forest_end"}));
    const engine::json::Value record = FarmScriptRun::SavedRecord(_server);
    EXPECT_FALSE(record["mini_games"]["forest"].contains("Data")) << "the player has left the room";
}

class ForestEventEndDecorScriptTest : public ScreenScriptFixture, public ::testing::WithParamInterface<ScreenSize> {
protected:
    // First place, whose band's prize is the forest statue (entity 990), the pass bought and the rating reward taken.
    ForestEventEndDecorScriptTest() : ScreenScriptFixture("forest-end-decor", "minigames-forest-end-decor") {}
};

TEST_P(ForestEventEndDecorScriptTest, ADecorPrizeOpensTheShopOnItAfterTheEndWindow)
{
    Screen screen = LoadAt(GetParam());
    GameInputScriptView view;
    ASSERT_TRUE(Play(*screen.Host, view,
        "wait 1\n" + hud_offers::TapIcon("panelLeft", hud_offers::FOREST)
            + "wait-ui MiniGameRoomRewardWindow\nwait 2\ntap-ui container/okButton\n"
              "wait-ui getRwdBtn\nwait 1\ntap-ui getRwdBtn\nwait-ui MiniGameEndEventWindow\nwait 2\n"));
    ASSERT_NE(Open<MiniGameEndEventWindow>(), nullptr);
    EXPECT_EQ(Open<ShopScreen>(), nullptr) << "the shop waits for the end window";
    ASSERT_TRUE(Play(*screen.Host, view,
        "tap-ui MiniGameEndEventWindow/Content/Panel/okBtn\nwait-ui ShopScreen\nwait 2\n"
        "wait-text shop/title Buildings\nscreenshot " + GetParam().Shot("forest_end_decor_shop") + "\n"));
    EXPECT_NE(Open<ShopScreen>(), nullptr) << "the shop opens on the statue won";
    const std::vector<std::string> commands = FarmScriptRun::Commands(_server);
    EXPECT_NE(std::find(commands.begin(), commands.end(), "forest_end"), commands.end());
}

INSTANTIATE_TEST_SUITE_P(EveryScreen, ForestEventEndDecorScriptTest,
    ::testing::Values(ScreenSize{1280, 720}, ScreenSize{1024, 768}), ScreenSize::Name);

} // namespace
