// The sample's due guest order with an advert's extra reward
// (orders-guest-advert: advert point 46, served by the test partner, adds 3
// crystals to the order's 40 coins). The guest's panel opens the reward
// window, whose Watch button plays the test advert; the order is handed over
// with the watched advert's options and the server pays both rewards.

#include "integration/ScreenScriptFixture.h"

#include "Game.h"
#include "GameInputScriptView.h"
#include "Static/Areas/Areas.h"
#include "UI/Screens/YouGotItemsWindow/YouGotItemsNewWindow.h"
#include "User/UserData.h"
#include "User/UserItems.h"

#include "engine/render/EngineHost.h"
#include "engine/render/RenderTestSupport.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace {

constexpr const char* WATCH = "YouGotItemsNewWindow/Content/Panel/adBtn";

class GuestOrderAdvertScriptTest : public ScreenScriptFixture {
protected:
    static constexpr int COINS = 1;
    static constexpr int CRYSTALS = 2;
    static constexpr int PARTNER = 460;

    GuestOrderAdvertScriptTest() : ScreenScriptFixture("guest-order-advert", "orders-guest-advert") {}
};

TEST_F(GuestOrderAdvertScriptTest, WatchingTheGuestsAdvertHandsTheOrderOverWithItsExtraReward)
{
    std::unique_ptr<engine::EngineHost> host = render_test::StartHeadlessHost(_application, 1280, 720);
    GameInputScriptView view;
    Load();
    const std::filesystem::path shot = std::filesystem::temp_directory_path() / "guest-order-advert.png";
    ASSERT_TRUE(Play(*host, view,
        "wait-ui MapObjectPersOrder_1/NewPersBubble/btn\nwait 3\n"
        "tap-ui MapObjectPersOrder_1/NewPersBubble/btn\nwait-ui PersOrder/sell\n"
        "tap-ui PersOrder/sell\nwait-ui " + std::string(WATCH) + "\nwait 1\n"
        "check-window YouGotItemsNewWindow\nscreenshot " + shot.string() + "\n"));
    const YouGotItemsNewWindow* window = Open<YouGotItemsNewWindow>();
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(window->HaveAd());
    EXPECT_TRUE(Sent("guestorderend").empty()) << "nothing is handed over before the choice";
    const int coins = Saved(COINS);
    const int crystals = Saved(CRYSTALS);

    // The test partner's advert is a notice that pays after 5 s; the player then closes it.
    ASSERT_TRUE(Play(*host, view, "tap-ui " + std::string(WATCH) + "\n"));
    EXPECT_TRUE(UntilAnswered([&] { return Saved(CRYSTALS) == crystals + 3; })) << "the advert's 3 crystals";
    EXPECT_EQ(Saved(COINS), coins + 40) << "and the order's own reward";
    const std::vector<engine::json::Value> handed = Sent("guestorderend");
    ASSERT_EQ(handed.size(), 1u);
    EXPECT_EQ(handed[0].value("id", 0), 1);
    EXPECT_EQ(handed[0].value("adp_id", 0), PARTNER) << "with the watched advert's options: " << handed[0].dump();
    ASSERT_TRUE(Play(*host, view, "wait 1\nkey Escape\nwait 2\n"));
    EXPECT_EQ(Game::User->Items->Get(CRYSTALS, Areas::FARM), Saved(CRYSTALS)) << "the client counts them once";
    EXPECT_TRUE(render_test::Image(shot).Loaded());
}

} // namespace
