// The forest lobby on the sample farm against the development server: the
// forest icon opens it on the board; the keys tab takes the free keys
// ("forest_free", sent alone) and starts a key contract ("forest_start_contract"
// {"slot"}), the competitions tab saves the result ("forest_save_res", alone),
// and back on the board a boost dragged onto grass clears it
// ("forest_map_clean", batched). Headless screenshots of the board and the keys.

#include "integration/ScreenScriptFixture.h"

#include "integration/DevServerWire.h"
#include "integration/FarmScriptRun.h"
#include "integration/HudOfferIcons.h"

#include "Game.h"
#include "GameInputScriptView.h"
#include "Static/Areas/Areas.h"
#include "UI/Screens/MiniGames/ForestGame/MainWindow/ForestMainWindow.h"
#include "User/UserData.h"
#include "User/UserItems.h"
#include "Utils/Gestures/PointerInputState.h"

#include "engine/core/Random.h"
#include "engine/render/EngineHost.h"
#include "engine/render/InputScript.h"
#include "engine/render/RenderTestSupport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

namespace {

using devserver_wire::Json;

class ForestLobbyScriptTest : public ScreenScriptFixture {
protected:
    static constexpr int SECATEURS = 1612;
    static constexpr int KEY = 1615;

    // The forest board scenario: two secateurs, the middle row cleared up to
    // column 14 and the forest's tutorials behind the player; the sample entry
    // has its free keys due and one key contract of 3 wheat for a key.
    ForestLobbyScriptTest() : ScreenScriptFixture("forest-lobby", "minigames-forest-board") {}

    // How many commands went in each request that carried the action.
    std::vector<std::size_t> BatchSizes(const std::string& action) const
    {
        std::vector<std::size_t> sizes;
        const auto requests = Json::parse(devserver_wire::Post(_server.HttpPort(), "/devserver/requests", "{}").Body, nullptr, false);
        for (const auto& entry : requests.value("requests", Json::array())) {
            const auto sent = entry.value("sent", Json::array());
            if (std::any_of(sent.begin(), sent.end(), [&action](const auto& command) { return command.value("action", "") == action; })) {
                sizes.push_back(sent.size());
            }
        }
        return sizes;
    }
};

TEST_F(ForestLobbyScriptTest, TheLobbyTakesFreeKeysStartsAContractSavesTheContestAndPlaysABoost)
{
    engine::Random::Seed(167);
    std::unique_ptr<engine::EngineHost> host = render_test::StartHeadlessHost(_application, 1920, 1080);
    engine::Disposable pointer =
        host->OnInput.Subscribe([](const engine::InputEvent& event) { PointerInputState::Shared().Feed(event); });
    Load();
    GameInputScriptView view;
    const std::filesystem::path game = "/tmp/c167_game.png";
    const std::filesystem::path keys = "/tmp/c167_keys.png";
    ASSERT_TRUE(Play(*host, view, "wait 1\n" + hud_offers::TapIcon("panelLeft", hud_offers::FOREST) + "wait 5\nscreenshot " + game.string() + "\n"));
    ASSERT_NE(ForestMainWindow::Instance.Get(), nullptr) << "a tap on the icon opens the lobby";
    EXPECT_EQ(ForestMainWindow::Instance->CurrentBookmark(), ForestMainWindow::BM_GAME);

    const int keysBefore = Game::User->Items->Get(KEY, Areas::FARM);
    ASSERT_TRUE(Play(*host, view, "tap-ui bookmark2\nwait 1\nscreenshot " + keys.string()
            + "\ntap-ui freeKeyItem/getButton\nwait 2\ntap-ui getRwdBtn\nwait 2\n"));
    ASSERT_TRUE(UntilAnswered([this] { return !Sent("forest_free").empty(); }));
    EXPECT_EQ(Sent("forest_free").size(), 1u);
    EXPECT_EQ(BatchSizes("forest_free"), std::vector<std::size_t>{1}) << "the free keys go alone";

    ASSERT_TRUE(Play(*host, view, "wait 1\ntap-ui slot0/btnStart\nwait 2\ntap-ui getRwdBtn\nwait 2\n"));
    ASSERT_TRUE(UntilAnswered([this] { return !Sent("forest_start_contract").empty(); }));
    const auto starts = Sent("forest_start_contract");
    ASSERT_EQ(starts.size(), 1u);
    EXPECT_EQ(starts[0].value("slot", 0), 1) << starts[0].dump();
    ASSERT_TRUE(UntilAnswered([this, keysBefore] { return Game::User->Items->Get(KEY, Areas::FARM) == keysBefore + 3; }))
        << "two free keys and one from the contract";

    ASSERT_TRUE(Play(*host, view, "tap-ui bookmark3\nwait 2\nscreenshot /tmp/c167_contest.png\n"));
    ASSERT_TRUE(UntilAnswered([this] { return !Sent("forest_save_res").empty(); }));
    EXPECT_EQ(BatchSizes("forest_save_res"), std::vector<std::size_t>{1}) << "the result goes alone";

    // Back on the board the secateurs' button sits at (260, 315), the grass of
    // column 15 in the middle row at (1335, 502).
    ASSERT_TRUE(Play(*host, view, "tap-ui bookmark1\nwait 1\ndrag 260 315 1335 502 0.6\nwait 3\n"));
    ASSERT_TRUE(UntilAnswered([this] { return !Sent("forest_map_clean").empty(); }));
    const auto cleans = Sent("forest_map_clean");
    ASSERT_EQ(cleans.size(), 1u);
    EXPECT_EQ(cleans[0].value("item_id", 0), SECATEURS) << cleans[0].dump();
    EXPECT_EQ(cleans[0].value("c", -1), 15) << cleans[0].dump();
    const auto batches = BatchSizes("forest_map_clean");
    ASSERT_EQ(batches.size(), 1u);
    EXPECT_TRUE(render_test::Image(game).Loaded());
    EXPECT_TRUE(render_test::Image(keys).Loaded());
}

} // namespace
