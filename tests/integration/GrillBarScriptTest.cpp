// The grill bar on the sample farm against the development server: a tap on the
// bar shows its board under its cook's first-visit line; the first order
// (wheat, held in the silo) is chosen and cooked ("grillbar_order_end"), and the
// server rests that slot. Headless screenshots of the board before and after.
// The resting second order is sped up for its crystals ("grillbar_order_speedup").
// Without their art the cook, the crystal price and the bubble's reward still
// show, the cook clear of the board.

#include "integration/ScreenScriptFixture.h"

#include "integration/FarmScriptRun.h"
#include "integration/UiBoxes.h"

#include "Game.h"
#include "GameInputScriptView.h"
#include "UI/CharacterStandIn.h"
#include "UI/ControlElements/ButtonTextIcon.h"
#include "UI/Screens/GrillBar/GrillBarBoardElement.h"
#include "UI/Screens/GrillBar/GrillBarBubble.h"
#include "UI/Screens/GrillBar/GrillBarWindow.h"
#include "UI/WindowsSystem/Components/WindowsController.h"
#include "User/GrillBar/UserGrillBar.h"
#include "User/UserData.h"
#include "User/UserItems.h"
#include "Utils/Gestures/PointerInputState.h"

#include "engine/render/EngineHost.h"
#include "engine/render/InputScript.h"
#include "engine/render/RenderTestSupport.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace {

class GrillBarScriptTest : public ScreenScriptFixture {
protected:
    // The catalogue's grill bar on open land beside the academy (cell 37 64).
    GrillBarScriptTest() : ScreenScriptFixture("grill-bar", "attractions-grill-bar-and-train") {}
};

TEST_F(GrillBarScriptTest, TheFirstOrderIsCookedAndItsSlotRests)
{
    std::unique_ptr<engine::EngineHost> host = render_test::StartHeadlessHost(_application, 1280, 720);
    engine::Disposable pointer =
        host->OnInput.Subscribe([](const engine::InputEvent& event) { PointerInputState::Shared().Feed(event); });
    Load();
    GameInputScriptView view;
    const std::filesystem::path board = std::filesystem::temp_directory_path() / "grill-bar-board.png";
    ASSERT_TRUE(Play(*host, view, "wait 1\ntap-cell 37 64\nwait 2\ntap-ui btnContinue\nwait 1\ntap-ui element1/rotor/btn\nwait 1\nscreenshot " + board.string() + "\n"));
    ASSERT_NE(Open<GrillBarWindow>(), nullptr) << "a tap on the bar shows its board";
    ASSERT_TRUE(Play(*host, view, "tap-ui buyBtn\nwait 2\n"));
    ASSERT_TRUE(UntilAnswered([this] { return !Sent("grillbar_order_end").empty(); }));
    EXPECT_EQ(Sent("grillbar_order_end").front().value("slot_id", 0), 1) << Sent("grillbar_order_end").front().dump();
    ASSERT_TRUE(RunUntil([] { return Game::User->GrillBar->IsSlotOnCD(1); })) << "the cooked slot rests";
    const std::filesystem::path cooked = std::filesystem::temp_directory_path() / "grill-bar-cooked.png";
    ASSERT_TRUE(Play(*host, view, "wait 1\nscreenshot " + cooked.string() + "\n"));
    EXPECT_NE(Open<GrillBarWindow>(), nullptr) << "the board stays open after a cook";
    EXPECT_TRUE(render_test::Image(board).Loaded());
    EXPECT_TRUE(render_test::Image(cooked).Loaded());
}

// The second order rests for 40 minutes; its speed-up costs 3 crystals and
// takes a second tap to confirm. The rest ends at once, before the answer.
TEST_F(GrillBarScriptTest, TheRestingOrdersSpeedUpIsPaidAndEndsItsRestAtOnce)
{
    std::unique_ptr<engine::EngineHost> host = render_test::StartHeadlessHost(_application, 1280, 720);
    engine::Disposable pointer =
        host->OnInput.Subscribe([](const engine::InputEvent& event) { PointerInputState::Shared().Feed(event); });
    Load();
    GameInputScriptView view;
    ASSERT_TRUE(Play(*host, view, "wait 1\ntap-cell 37 64\nwait 2\ntap-ui btnContinue\nwait 1\ntap-ui element2/rotor/btn\nwait 1\n"));
    ASSERT_NE(Open<GrillBarWindow>(), nullptr);
    ASSERT_TRUE(Game::User->GrillBar->IsSlotOnCD(2));
    const int crystals = Game::User->Items->Get(2, 1);
    ASSERT_TRUE(Play(*host, view, "tap-ui buyBtn\nwait 0.3\ntap-ui buyBtn\nwait 0.2\n"));
    EXPECT_FALSE(Game::User->GrillBar->IsSlotOnCD(2)) << "the rest ends before the answer";
    EXPECT_EQ(Game::User->Items->Get(2, 1), crystals - 3);
    ASSERT_TRUE(UntilAnswered([this] { return !Sent("grillbar_order_speedup").empty(); }));
    EXPECT_EQ(Sent("grillbar_order_speedup").front().value("slot_id", 0), 2);
}

// The cook has no skeleton here and the button no picture of its own.
TEST_F(GrillBarScriptTest, TheCookAndTheCrystalPriceShowWithoutTheirArtAndTheBoardStandsClearOfTheCook)
{
    Screen screen = LoadAt({1024, 768});
    GameInputScriptView view;
    ASSERT_TRUE(Play(*screen.Host, view, "wait 1\ntap-cell 37 64\nwait 2\ntap-ui btnContinue\nwait 1\ntap-ui element2/rotor/btn\nwait 1\n"));
    GrillBarWindow* window = Open<GrillBarWindow>();
    ASSERT_NE(window, nullptr);
    engine::GameObject* tile = window->povar->Find(std::string(CharacterStandIn::NODE));
    ASSERT_NE(tile, nullptr) << "a named tile stands in for the cook";
    EXPECT_TRUE(tile->GetComponent<engine::Image>()->GetSprite().has_value());
    const engine::Image* icon = window->buyBtn->Icon();
    ASSERT_NE(icon, nullptr);
    EXPECT_TRUE(icon->GetGameObject().ActiveInHierarchy()) << "the speed-up shows its price's icon";
    EXPECT_TRUE(icon->GetSprite().has_value()) << "the crystal's picture";

    for (const auto& element : window->boardElements) {
        EXPECT_GE(ui_boxes::VerticalGap(*window->povar, element->GetGameObject()), 0) << element->GetGameObject().Name();
    }

    ASSERT_TRUE(Play(*screen.Host, view, "tap-ui element4/rotor/btn\nwait 1\n"));
    engine::GameObject* reward = window->bubble->GetGameObject().Find("Energy/rewardIcon");
    ASSERT_NE(reward, nullptr);
    EXPECT_TRUE(reward->ActiveInHierarchy());
    EXPECT_TRUE(reward->GetComponent<engine::Image>()->GetSprite().has_value()) << "the bubble shows what the +1 is";
}

} // namespace
