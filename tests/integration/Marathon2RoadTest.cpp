// The weekly marathon of a player signed in against the development server:
// the window is opened over the loaded farm, today's reward is taken and closing
// the window hands over the chests left; the server keeps all of it.

#include "integration/FarmScriptRun.h"
#include "integration/GameStartFixture.h"

#include "Game.h"
#include "UI/ControlElements/BasicButton.h"
#include "UI/Screens/Marathon2/Marathon2DayView.h"
#include "UI/Screens/Marathon2/Marathon2Window.h"
#include "UI/Screens/YouGotItemsWindow/YouGotItemsNewWindow.h"
#include "UI/WindowsSystem/Components/WindowsController.h"
#include "User/Marathon2/UserMarathon2.h"
#include "User/UserData.h"
#include "User/UserItems.h"

#include "engine/scene/SceneManager.h"
#include "engine/ui/Text.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <string>
#include <vector>

namespace {

// Drives the marathon window in process, through the window's own objects, and then checks the
// result on both sides. The reward window found by the fixture's helper links the steps: it has to
// be open before its items are read, and it is closed before the next step. Taking the day comes
// first and closing the marathon window second, because that close is what brings up the chests.
// The saved record and the command list are read only after the server has stored the last chest.
class Marathon2RoadTest : public GameStartFixture {
protected:
    Marathon2RoadTest() : GameStartFixture("marathon2") {}

    // Looked up afresh on each call, so a null result means no reward window is open and the waits
    // can poll it.
    static YouGotItemsNewWindow* Reward() { return Game::Windows()->GetOpenWindow<YouGotItemsNewWindow>(); }
    ::testing::AssertionResult Wait(float seconds)
    {
        // The deadline is fixed once and captured by value; waiting through RunUntil rather than
        // sleeping leaves the polling to the fixture.
        const auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(static_cast<int>(seconds * 1000));
        return RunUntil([until] { return std::chrono::steady_clock::now() >= until; });
    }
};

TEST_F(Marathon2RoadTest, TodaysRewardAndTheChestsLeftAreKeptByTheServer)
{
    engine::SceneManager::LoadScene(std::string(GameScenes::START));
    ASSERT_TRUE(RunUntil([] { return FullyLoaded(); }));
    ASSERT_TRUE(Game::User->Marathon2->HaveTodayRewards()) << "the sample player's day 4 and chest of day 2";

    Marathon2Window* window = Marathon2Window::Of(Game::User->Marathon2);
    ASSERT_NE(window, nullptr);
    ASSERT_TRUE(Wait(1));
    // The views are indexed from zero, so index 3 is day 4. The click is raised on the button's
    // own stream, with no pointer input involved.
    window->_daysView[3]->_button->onClick().OnNext(engine::Unit{});
    ASSERT_TRUE(RunUntil([] { return Reward() != nullptr; }));
    EXPECT_EQ(Reward()->ItemCounts(), (std::vector<ItemCount>{ItemCount(1, 200)}));
    Reward()->Close();
    ASSERT_TRUE(Wait(2));
    EXPECT_EQ(window->_daysCount->GetText(), "4");

    window->Close();
    ASSERT_TRUE(RunUntil([] { return Reward() != nullptr; }));
    EXPECT_EQ(Reward()->ItemCounts().size(), 2U) << "the coins of chest 2 and the bench of chest 4, in one window";
    Reward()->Close();

    // The section's presence is tested first, so the nested lookup runs only once the marathon has
    // been saved.
    ASSERT_TRUE(UntilAnswered([this] {
        const auto record = FarmScriptRun::SavedRecord(_server);
        return record.contains("mrthn2") && record["mrthn2"]["days_reward"]["1"]["data"]["4"].value("end", false);
    }));
    const auto record = FarmScriptRun::SavedRecord(_server);
    const auto& marathon = record["mrthn2"];
    EXPECT_EQ(marathon.value("day", 0), 4);
    EXPECT_GT(marathon.value("next_day", 0LL), 1700000000LL) << "the next day starts later than now";
    EXPECT_TRUE(marathon["week_reward"]["1"]["data"]["4"].value("end", false));
    EXPECT_TRUE(marathon["days_reward"]["1"]["data"]["2"].value("end", false));
    EXPECT_FALSE(marathon["days_reward"]["1"]["data"]["7"].value("end", false));
    EXPECT_EQ(record["store"].value("400", 0), 1) << "the bench went to the store";

    const std::vector<std::string> commands = FarmScriptRun::Commands(_server);
    // One command covers day 4, while chests 2 and 4 take one each, although a single window
    // showed both.
    EXPECT_EQ(std::count(commands.begin(), commands.end(), "marathon_week"), 1);
    EXPECT_EQ(std::count(commands.begin(), commands.end(), "marathon_days"), 2);
    EXPECT_EQ(Game::User->Marathon2->CurDay, 4) << "the server's answer agrees";
    EXPECT_FALSE(Game::User->Marathon2->HaveTodayRewards());
    EXPECT_FALSE(Game::IsSskError());
}

} // namespace
