// The workers house's hire against the development server, played as a player
// taps: the house at its first level whose next level the player's level
// allows shows the hire for the crystals of the eggs still missing; a first
// tap only asks for a second one, and the second buys the eggs ("itembuy")
// and upgrades the house ("objupgr") once, closing the window.

#include "integration/ScreenScriptFixture.h"

#include "integration/FarmScriptRun.h"

#include "Game.h"
#include "GameInputScriptView.h"
#include "UI/Screens/Workers/WorkersWindow.h"
#include "Utils/Gestures/PointerInputState.h"

#include "engine/render/EngineHost.h"
#include "engine/render/RenderTestSupport.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace {

constexpr int HOUSE = 1090;
constexpr int MISSING_EGGS = 2;

// The workers house (object 1090, cells 14..15 x 70..71) at level 1; its level
// 2 wants 400 coins and 5 eggs at the player's level 3, and the player holds 3 eggs.
class WorkersWindowScriptTest : public ScreenScriptFixture {
protected:
    WorkersWindowScriptTest() : ScreenScriptFixture("workers", "buildings-sawmill") {}
};

TEST_F(WorkersWindowScriptTest, TheHireBuysTheMissingItemsOnASecondTapAndUpgradesTheHouseOnce)
{
    std::unique_ptr<engine::EngineHost> host = render_test::StartHeadlessHost(_application, 1280, 720);
    engine::Disposable pointer =
        host->OnInput.Subscribe([](const engine::InputEvent& event) { PointerInputState::Shared().Feed(event); });
    Load();
    GameInputScriptView view;

    const std::filesystem::path shot = std::filesystem::temp_directory_path() / "workers-hire.png";
    ASSERT_TRUE(Play(*host, view,
        "wait 1\ndrag-cells 21 70 24 67 0.5\nwait 1\ntap-cell 14 70\nwait-ui hireButton\nwait 1.5\n"
        "screenshot " + shot.string() + "\ncheck-window WorkersWindow\n"
        "wait-text WorkersWindow/Content/Panel/count 0/1\nwait-text hireButton Hire for 4\n"));

    ASSERT_TRUE(Play(*host, view, "tap-ui hireButton\nwait 3\n"));
    EXPECT_NE(Open<WorkersWindow>(), nullptr) << "one tap only asks for a second";
    EXPECT_TRUE(Sent("objupgr").empty());

    ASSERT_TRUE(Play(*host, view, "tap-ui hireButton\nwait 0.5\ntap-ui hireButton\nwait 2\n"));
    ASSERT_TRUE(UntilAnswered([this] { return !Sent("objupgr").empty(); }));
    const std::vector<engine::json::Value> upgrades = Sent("objupgr");
    ASSERT_EQ(upgrades.size(), 1u);
    EXPECT_EQ(upgrades.front().value("id", 0), HOUSE) << upgrades.front().dump();
    const std::vector<engine::json::Value> bought = Sent("itembuy");
    ASSERT_EQ(bought.size(), 1u) << "the missing eggs are bought before the upgrade";
    EXPECT_EQ(bought.front()["buys"][0].value("cnt", 0), MISSING_EGGS) << bought.front().dump();
    EXPECT_EQ(Open<WorkersWindow>(), nullptr) << "the hire closes the window";
    EXPECT_TRUE(render_test::Image(shot).Loaded());
}

} // namespace
