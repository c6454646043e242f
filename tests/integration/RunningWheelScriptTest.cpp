// The running wheel played by an input script against the development server
// on the `attractions-running-wheel` scenario: a tap on the wheel opens its
// window with the three gifts; a tap on the wheat puts it into the slot
// ("wish_tree_select" with box 2, kept by the server); a second tap on the
// chosen wheat takes it back onto the board (box -1). The wheel's and the
// animals' skeletons are art this machine lacks, so their show is left to the
// window's unit tests. Headless screenshots of the window with and without a
// chosen gift.

#include "integration/ScreenScriptFixture.h"

#include "GameInputScriptView.h"
#include "UI/Screens/WishTree/RunningWheelWindow.h"
#include "Utils/Gestures/PointerInputState.h"

#include "engine/render/EngineHost.h"
#include "engine/render/RenderTestSupport.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace {

class RunningWheelScriptTest : public ScreenScriptFixture {
protected:
    RunningWheelScriptTest() : ScreenScriptFixture("running-wheel", "attractions-running-wheel") {}

    std::string Selected() const
    {
        return FarmScriptRun::SavedRecord(_server)["wish_tree"]["1"]["1990"].value("selected", std::string("none"));
    }
};

TEST_F(RunningWheelScriptTest, ATapPutsTheWheatIntoTheSlotAndASecondTapTakesItBack)
{
    std::unique_ptr<engine::EngineHost> host = render_test::StartHeadlessHost(_application, 1280, 720);
    engine::Disposable pointer =
        host->OnInput.Subscribe([](const engine::InputEvent& event) { PointerInputState::Shared().Feed(event); });
    Load();
    GameInputScriptView view;
    // The wheel stands on cells 21..22 x 77..78, brought into sight by a drag.
    ASSERT_TRUE(Play(*host, view, "wait-loaded\nwait 1\ndrag-cells 21 70 24 67 0.5\nwait 1\ntap-cell 21 77\n"
                                  "wait-ui giftsRect/gift2\nwait 1\nscreenshot /tmp/running-wheel-open.png\n"));
    ASSERT_NE(Open<RunningWheelWindow>(), nullptr) << "a tap on the wheel opens its window";

    ASSERT_TRUE(Play(*host, view, "tap-ui giftsRect/gift2\nwait 2\nscreenshot /tmp/running-wheel-chosen.png\n"));
    ASSERT_TRUE(UntilAnswered([this] { return Sent("wish_tree_select").size() == 1; }));
    EXPECT_EQ(Sent("wish_tree_select")[0].value("box", 0), 2) << Sent("wish_tree_select")[0].dump();
    EXPECT_EQ(Selected(), "2") << "the server keeps the wheat";
    EXPECT_TRUE(view.UiElementScreenRect("chosenRect/gift2").has_value()) << "the wheat stands in the slot";

    ASSERT_TRUE(Play(*host, view, "tap-ui chosenRect/gift2\nwait 2\n"));
    ASSERT_TRUE(UntilAnswered([this] { return Sent("wish_tree_select").size() == 2; }));
    EXPECT_EQ(Sent("wish_tree_select")[1].value("box", 0), -1) << Sent("wish_tree_select")[1].dump();
    EXPECT_TRUE(view.UiElementScreenRect("giftsRect/gift2").has_value()) << "the wheat is back on the board";
    EXPECT_EQ(Selected(), "") << "and the server holds no choice";
}

} // namespace
