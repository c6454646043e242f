// The HUD's task indicator on the "attractions-helicopter" farm, played by a
// player against the development server, which stands in for the game
// server's count of the order's progress: the helicopter's order taken from
// the orders window shows on the badge with its count, and the answer that
// brings the order to its need raises the centre notice and takes the order
// off the badge.

#include "integration/DevServerWire.h"
#include "integration/ScreenScriptFixture.h"

#include "Game.h"
#include "GameInputScriptView.h"
#include "UI/HUD/HUD.h"
#include "UI/HUD/HudCenterTaskNotify.h"
#include "UI/HUD/HudTaskIndicator.h"
#include "UI/HUD/HudTaskIndicatorViewHelicopter.h"
#include "User/EstateOrders/UserEstateOrders.h"
#include "User/UserData.h"
#include "Utils/Gestures/PointerInputState.h"

#include "engine/render/EngineHost.h"
#include "engine/render/RenderTestSupport.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

namespace {

class HudTaskIndicatorScriptTest : public ScreenScriptFixture {
protected:
    HudTaskIndicatorScriptTest() : ScreenScriptFixture("hud-task-indicator", "attractions-helicopter") {}

    // What the game server would have counted of the order in the helicopter.
    void Count(int progress)
    {
        const auto counted = devserver_wire::Post(_server.HttpPort(), "/devserver/estate_order_progress",
            devserver_wire::Json{{"uid", Game::User->Uid()}, {"progress", progress}}.dump());
        ASSERT_EQ(counted.Status, 200u) << counted.Body;
    }
    static std::string Label()
    {
        const HudTaskIndicator* badge = Game::HUD != nullptr ? Game::HUD->TaskIndicator() : nullptr;
        return badge != nullptr && badge->countText ? badge->countText->GetText() : std::string();
    }
    static bool Shows(const HudTaskIndicator& badge)
    {
        return badge.GetGameObject().ActiveInHierarchy() && badge.canvasGroup && badge.canvasGroup->Alpha() > 0.99f;
    }
};

TEST_F(HudTaskIndicatorScriptTest, TheTakenOrderShowsItsProgressAndLeavesWithTheNoticeAtItsNeed)
{
    std::unique_ptr<engine::EngineHost> host = render_test::StartHeadlessHost(_application, 1280, 720);
    engine::Disposable pointer =
        host->OnInput.Subscribe([](const engine::InputEvent& event) { PointerInputState::Shared().Feed(event); });
    Load();
    HudTaskIndicator* badge = Game::HUD->TaskIndicator();
    ASSERT_NE(badge, nullptr);
    EXPECT_TRUE(badge->Pool().empty()) << "no order in the helicopter yet";
    GameInputScriptView view;
    ASSERT_TRUE(Play(*host, view,
        "wait 2\ntap-ui buttons/btnHelicopter\nwait-ui OrdersHelicopterHelpWindow\nwait 1\nkey Escape\nwait 1\n"
        "tap-ui btnTake\nwait 2\n"));
    ASSERT_TRUE(UntilAnswered([this] { return !Sent("estate_order_activation").empty(); }));
    ASSERT_EQ(badge->Pool().size(), 1u);
    ASSERT_NE(dynamic_cast<HudTaskIndicatorViewHelicopter*>(badge->CurrentView.Get()), nullptr);
    EXPECT_EQ(Label(), "0/3");

    const std::filesystem::path taken = std::filesystem::temp_directory_path() / "h2_task_indicator_taken.png";
    ASSERT_TRUE(Play(*host, view, "key Escape\nwait 2\nscreenshot " + taken.string() + "\n"));
    EXPECT_TRUE(Shows(*badge)) << "the badge shows once the window has closed";

    // The order's need comes with the next answer on the board, here the second slot's speed-up.
    Count(3);
    ASSERT_TRUE(Play(*host, view,
        "tap-ui buttons/btnHelicopter\nwait-ui OrdersHelicopterWindow\nwait 1\n"
        "tap-ui btnBuy\nwait 0.5\ntap-ui btnBuy\nwait 1\n"));
    ASSERT_FALSE(Sent("estate_order_speedup").empty());
    ASSERT_TRUE(RunUntil([] { return Game::User->EstateOrders->CanEndOrder(); }));
    HudCenterTaskNotify* notice = Game::HUD->CenterTaskNotify();
    ASSERT_NE(notice, nullptr);
    EXPECT_TRUE(notice->GetGameObject().ActiveSelf()) << "the centre notice tells of the order";
    const std::filesystem::path told = std::filesystem::temp_directory_path() / "h2_task_indicator_notice.png";
    ASSERT_TRUE(Play(*host, view, "screenshot " + told.string() + "\nwait 1.5\n"));
    EXPECT_TRUE(badge->Pool().empty()) << "the order leaves the badge a second later";
    ASSERT_TRUE(Play(*host, view, "key Escape\nwait 1.5\n"));
    EXPECT_FALSE(badge->GetGameObject().ActiveSelf()) << "with nothing to show the badge hides once the window has closed";
}

} // namespace
