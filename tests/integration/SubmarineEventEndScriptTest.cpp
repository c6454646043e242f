// The end of the submarine event on the sample farm against the development
// server: with the first pass reward taken, more still due, fuel and coins
// left and the room's counting over, a tap on the event's icon runs the chain as a player takes
// each window: the competitions tab (its result saved in the batch) and the
// room reward, the pass rewards, the global rating reward and the items bought
// back. Headless screenshots of the competitions tab and the room reward.
// Bought in the store instead, the pass closes its window and the lobby, its
// premium reward is taken at once and the chain goes on to the rating reward.

#include "integration/ScreenScriptFixture.h"

#include "integration/DevServerFixture.h"
#include "integration/DevServerWire.h"
#include "integration/FarmScriptRun.h"
#include "integration/HudOfferIcons.h"

#include "Game.h"
#include "GameInputScriptView.h"
#include "UI/Screens/MiniGame/MiniGameEndEventWindow.h"
#include "UI/Screens/MiniGame/MiniGamePassMainPremiumWindow.h"
#include "UI/Screens/MiniGame/MiniGameRewardGlobalRatingWindow.h"
#include "UI/Screens/MiniGame/MiniGameRoomRewardWindow.h"
#include "UI/Screens/MiniGames/SubmarineMainWindow/SubmarineMainWindow.h"
#include "UI/Screens/YouGotItemsWindow/YouGotItemsWindow.h"
#include "Utils/Gestures/PointerInputState.h"

#include "engine/render/EngineHost.h"
#include "engine/render/InputScript.h"
#include "engine/render/RenderTestSupport.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace {

class SubmarineEventEndScriptTest : public ScreenScriptFixture {
protected:
    // The sample's scenario of the room's end: its counting over, the first
    // pass reward taken, fuel and coins left.
    SubmarineEventEndScriptTest() : ScreenScriptFixture("submarine-end")
    {
        _server.Stop();
        _server.Start({{"--scenario", "minigames-submarine-end"}, {}});
        GameConsts::SetServerEntryPoint(_server.BaseUrl());
    }

    // The reward chain's commands in the order they reached the server.
    std::vector<std::string> ChainOnTheWire() const
    {
        const auto requests = devserver_wire::Json::parse(
            devserver_wire::Post(_server.HttpPort(), "/devserver/requests", "{}").Body, nullptr, false);
        std::vector<std::string> order;
        for (const auto& entry : requests.value("requests", devserver_wire::Json::array())) {
            for (const auto& command : entry.value("sent", devserver_wire::Json::array())) {
                const std::string action = command.value("action", "");
                if (action == "submarine_reward" || action == "submarine_threshold_reward" || action == "submarine_rating_reward"
                    || action == "submarine_end") {
                    order.push_back(action);
                }
            }
        }
        return order;
    }

    template <typename Window>
    ::testing::AssertionResult Shows(engine::EngineHost& host, GameInputScriptView& view)
    {
        for (int i = 0; i < 20 && Open<Window>() == nullptr; ++i) {
            if (!Play(host, view, "wait 0.5\n")) {
                return ::testing::AssertionFailure() << "the script stopped";
            }
        }
        return Open<Window>() != nullptr ? ::testing::AssertionSuccess() : ::testing::AssertionFailure() << "no window";
    }
};

TEST_F(SubmarineEventEndScriptTest, TheIconTakesTheRoomPassRatingRewardsAndTheEndInTurn)
{
    std::unique_ptr<engine::EngineHost> host = render_test::StartHeadlessHost(_application, 1920, 1080);
    engine::Disposable pointer =
        host->OnInput.Subscribe([](const engine::InputEvent& event) { PointerInputState::Shared().Feed(event); });
    Load();
    GameInputScriptView view;
    const std::filesystem::path competitionsShot = std::filesystem::temp_directory_path() / "h166-competitions.png";
    const std::filesystem::path rewardShot = std::filesystem::temp_directory_path() / "h166-room-reward.png";
    ASSERT_TRUE(Play(*host, view, "wait 1\n" + hud_offers::TapIcon("panelLeft", hud_offers::SUBMARINE) + "wait 0.8\nscreenshot " + competitionsShot.string() + "\n"));
    SubmarineMainWindow* lobby = Open<SubmarineMainWindow>();
    ASSERT_NE(lobby, nullptr) << "the room reward shows the competitions tab first";
    EXPECT_EQ(lobby->CurrentBookmark(), SubmarineMainWindow::BM_RATING);
    ASSERT_TRUE(UntilAnswered([this] { return !Sent("submarine_save_res").empty(); }));

    ASSERT_TRUE(Shows<MiniGameRoomRewardWindow>(*host, view));
    ASSERT_TRUE(Play(*host, view, "wait 1\nscreenshot " + rewardShot.string() + "\ntap-ui container/okButton\nwait 1\n"));
    ASSERT_TRUE(Shows<MiniGamePassMainPremiumWindow>(*host, view)) << "the premium pass is offered first";
    ASSERT_TRUE(Play(*host, view, "tap-ui MiniGamePassMainPremiumWindow/Content/Panel/closeButton\nwait 1\n"));
    ASSERT_TRUE(UntilAnswered([this] { return !Sent("submarine_threshold_reward").empty(); })) << "the pass rewards still due";
    if (Open<YouGotItemsWindow>() != nullptr) {
        ASSERT_TRUE(Play(*host, view, "wait-ui getRwdBtn\ntap-ui getRwdBtn\nwait 1\n"));
    }
    ASSERT_TRUE(Shows<MiniGameRewardGlobalRatingWindow>(*host, view));
    EXPECT_EQ(Open<MiniGameRewardGlobalRatingWindow>()->ItemsList().size(), 1u);
    ASSERT_TRUE(Play(*host, view, "tap-ui MiniGameRewardGlobalRatingWindow/Content/Panel/okButton\nwait 1\n"));
    ASSERT_TRUE(Shows<MiniGameEndEventWindow>(*host, view));
    EXPECT_FALSE(Open<MiniGameEndEventWindow>()->SellRows().empty()) << "the event's items bought back";
    ASSERT_TRUE(Play(*host, view, "tap-ui okBtn\nwait 1\n"));
    ASSERT_TRUE(UntilAnswered([this] { return ChainOnTheWire().size() >= 4; }));
    EXPECT_EQ(ChainOnTheWire(),
        (std::vector<std::string>{"submarine_reward", "submarine_threshold_reward", "submarine_rating_reward", "submarine_end"}));

    const engine::json::Value record = FarmScriptRun::SavedRecord(_server);
    EXPECT_FALSE(record["mini_games"]["submarine"].contains("Data")) << "the player has left the room";
    EXPECT_TRUE(render_test::Image(competitionsShot).Loaded());
    EXPECT_TRUE(render_test::Image(rewardShot).Loaded());
}

TEST_F(SubmarineEventEndScriptTest, ThePassBoughtInTheStoreClosesItsWindowAndTakesItsPremiumReward)
{
    std::unique_ptr<engine::EngineHost> host = render_test::StartHeadlessHost(_application, 1920, 1080);
    engine::Disposable pointer =
        host->OnInput.Subscribe([](const engine::InputEvent& event) { PointerInputState::Shared().Feed(event); });
    Load();
    GameInputScriptView view;
    ASSERT_TRUE(Play(*host, view, "wait 1\n" + hud_offers::TapIcon("panelLeft", hud_offers::SUBMARINE)));
    ASSERT_TRUE(Shows<MiniGameRoomRewardWindow>(*host, view));
    ASSERT_TRUE(Play(*host, view, "wait 1\ntap-ui container/okButton\nwait 1\n"));
    ASSERT_TRUE(Shows<MiniGamePassMainPremiumWindow>(*host, view));
    ASSERT_TRUE(Play(*host, view,
        "wait-text MiniGamePassMainPremiumWindow/Content/Panel/buyButton $3.99\n"
        "tap-ui MiniGamePassMainPremiumWindow/Content/Panel/buyButton\nwait 1\n"));
    ASSERT_TRUE(UntilAnswered([this] { return !Sent("payment").empty(); }));
    EXPECT_EQ(Sent("payment")[0].value("pos", 0), 1502) << "the room's pass position is paid";

    ASSERT_TRUE(UntilAnswered([this] { return !Sent("submarine_threshold_reward").empty(); }))
        << "the bought pass takes the premium rewards that are due";
    EXPECT_EQ(Open<MiniGamePassMainPremiumWindow>(), nullptr) << "the purchase closes the pass's window";
    ASSERT_TRUE(Shows<YouGotItemsWindow>(*host, view)) << "the premium reward is shown";
    // The purchase ends the pass step at once: the lobby closes and the
    // rating reward is asked for without waiting for the items to be taken.
    EXPECT_EQ(Open<SubmarineMainWindow>(), nullptr) << "the purchase closes the lobby";
    ASSERT_TRUE(UntilAnswered([this] { return !Sent("submarine_rating_reward").empty(); }));
    const engine::json::Value record = FarmScriptRun::SavedRecord(_server);
    const engine::json::Value& me = record["mini_games"]["submarine"]["Data"]["players"]["1"];
    EXPECT_EQ(me.value("prm", 0), 1) << me.dump();
    EXPECT_EQ(me["prm_thr"]["1"].value("end", 0), 1) << "the first premium step is taken: " << me.dump();
}

} // namespace
