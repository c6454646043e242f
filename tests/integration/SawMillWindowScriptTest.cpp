// The sawmill's set-aside goods against the development server, played as a
// player taps: a reward box opened with a full silo gives its coins, and the
// server keeps its corn and wheat in the sawmill ("drop_sawmill"); once the
// coins have landed the sawmill window shows them and cannot be closed, its
// barn button leads to the silo's upgrade while the silo is full, and selling
// sends "woodclrstore" once and pays what the window showed; once the silo is
// upgraded from there, the barn button moves the goods into it.

#include "integration/ScreenScriptFixture.h"

#include "integration/FarmScriptRun.h"

#include "Game.h"
#include "GameInputScriptView.h"
#include "UI/Screens/SawMill/SawMillWindow.h"
#include "UI/Screens/Storage/StorageUpgradeWindow.h"
#include "User/UserData.h"
#include "User/UserItems.h"
#include "User/UserSawmillStorage.h"
#include "Utils/Gestures/PointerInputState.h"

#include "engine/render/EngineHost.h"
#include "engine/render/RenderTestSupport.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace {

constexpr int COIN_ITEM = 1;
constexpr int WHEAT = 10;
constexpr int CORN = 11;
// The box's 30 coins, and the sale of 4 corn at 3 coins and 3 wheat at 2.
constexpr int BOX_COINS = 30;
constexpr int SALE = 18;

// The silo full (50 of 50) and a reward box on cell 19 69 whose drop is 30
// coins, 4 corn and 3 wheat.
class SawMillWindowScriptTest : public ScreenScriptFixture {
protected:
    SawMillWindowScriptTest() : ScreenScriptFixture("sawmill", "buildings-sawmill") {}

    static int Held(int itemId) { return Game::User->Items->GetCount(itemId, false, 1); }
    // The headless client, its pointer fed from the script, loaded on the farm.
    engine::EngineHost& StartOnTheFarm()
    {
        _host = render_test::StartHeadlessHost(_application, 1280, 720);
        _pointer = _host->OnInput.Subscribe([](const engine::InputEvent& event) { PointerInputState::Shared().Feed(event); });
        Load();
        return *_host;
    }

    // The pointer's subscription ends before its host.
    std::unique_ptr<engine::EngineHost> _host;
    engine::Disposable _pointer;
};

TEST_F(SawMillWindowScriptTest, GoodsWithoutRoomWaitInTheSawmillUntilTheyAreSoldOnce)
{
    engine::EngineHost& host = StartOnTheFarm();
    GameInputScriptView view;
    const int coins = Held(COIN_ITEM);
    const int wheat = Held(WHEAT);

    ASSERT_TRUE(Play(host, view, "wait 1\ntap-cell 19 69\nwait 2\n"));
    ASSERT_TRUE(UntilAnswered([&] { return Saved(COIN_ITEM) == coins + BOX_COINS; })) << "the server opened the box";
    const engine::json::Value kept = FarmScriptRun::SavedRecord(_server)["sawmillitems"];
    EXPECT_EQ(kept.value(std::to_string(CORN), 0), 4) << kept.dump();
    EXPECT_EQ(kept.value(std::to_string(WHEAT), 0), 3) << kept.dump();
    EXPECT_EQ(Open<SawMillWindow>(), nullptr) << "the window waits for the reward to land";

    const std::filesystem::path shot = std::filesystem::temp_directory_path() / "sawmill-window.png";
    ASSERT_TRUE(Play(host, view, "key Escape\nwait 4\nscreenshot " + shot.string() + "\ncheck-window SawMillWindow\n"));
    ASSERT_NE(Open<SawMillWindow>(), nullptr) << "the landed coins release the sawmill window";
    EXPECT_EQ(Held(WHEAT), wheat) << "the set-aside goods are not the player's yet";

    ASSERT_TRUE(Play(host, view, "key Escape\nwait 1\n"));
    EXPECT_NE(Open<SawMillWindow>(), nullptr) << "the back key does not close it";

    ASSERT_TRUE(Play(host, view, "tap-ui shedButton\nwait 2\n"));
    EXPECT_NE(Open<StorageUpgradeWindow>(), nullptr) << "no room in the silo: its upgrade opens instead";
    EXPECT_TRUE(Sent("woodclrstore").empty()) << "nothing moves while the silo is full";
    ASSERT_TRUE(Play(host, view, "key Escape\nwait 1\n"));
    ASSERT_NE(Open<SawMillWindow>(), nullptr) << "the player comes back to the same window";

    ASSERT_TRUE(Play(host, view, "tap-ui sellButton\nwait 2\n"));
    ASSERT_TRUE(UntilAnswered([&] { return Saved(COIN_ITEM) == coins + BOX_COINS + SALE; })) << "the server paid the sale";
    const std::vector<engine::json::Value> sent = Sent("woodclrstore");
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent.front().value("clear_type", 0), 1) << sent.front().dump();
    EXPECT_FALSE(sent.front().contains("its")) << sent.front().dump();
    EXPECT_EQ(Open<SawMillWindow>(), nullptr);
    EXPECT_EQ(Held(COIN_ITEM), coins + BOX_COINS + SALE) << "the client pays what the server paid";
    EXPECT_TRUE(Game::User->UserSawmillStorage->StoredItems().empty());
    EXPECT_TRUE(render_test::Image(shot).Loaded());
}

TEST_F(SawMillWindowScriptTest, AfterTheSilosUpgradeTheBarnButtonMovesTheGoodsIntoTheSilo)
{
    engine::EngineHost& host = StartOnTheFarm();
    GameInputScriptView view;
    const int wheat = Held(WHEAT);
    const int corn = Held(CORN);

    ASSERT_TRUE(Play(host, view,
        "wait 1\ntap-cell 19 69\nwait 2\nkey Escape\nwait-ui sellButton\nwait 1\n"
        "tap-ui shedButton\nwait-ui StorageUpgradeWindow\nwait 1\ntap-ui upgradeButton\nwait 2\n"));
    ASSERT_NE(Open<SawMillWindow>(), nullptr) << "the upgrade leads back to the sawmill window";
    EXPECT_EQ(Open<StorageUpgradeWindow>(), nullptr);

    ASSERT_TRUE(Play(host, view, "tap-ui shedButton\nwait 3\n"));
    ASSERT_TRUE(UntilAnswered([&] { return Saved(WHEAT) == wheat + 3; })) << "the server moved the goods";
    const std::vector<engine::json::Value> sent = Sent("woodclrstore");
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent.front().value("clear_type", 0), 2) << sent.front().dump();
    EXPECT_EQ(Saved(CORN), corn + 4);
    EXPECT_EQ(Open<SawMillWindow>(), nullptr);
    EXPECT_EQ(Held(WHEAT), wheat + 3) << "the client holds what the server holds";
    EXPECT_EQ(Held(CORN), corn + 4);
}

} // namespace
