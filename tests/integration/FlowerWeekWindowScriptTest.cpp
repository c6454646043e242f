// A flower-week event on the sample farm against the development server: the
// player of the second flower event's scenario runs that event (offer 1566)
// instead of the first, its first day done. A tap on the HUD's flower icon
// opens the event's window on that day; the player taps its banner and takes
// its reward, which is claimed with "actionrwrs" naming the event, the week
// and the day ("task_num"), and the server marks the day taken. A headless
// screenshot of the window is kept for a person to look at.

#include "integration/FlowerDayScriptFixture.h"

#include "integration/HudOfferIcons.h"

#include "Game.h"
#include "GameInputScriptView.h"
#include "UI/ControlElements/ButtonText.h"
#include "UI/Screens/Offers/FlowerWeek/OfferWindowFW2.h"
#include "UI/Screens/StoryMapWindow/StoryMapWindow.h"
#include "User/Offers/Flowers/UserOfferFlowersDay.h"
#include "Utils/Gestures/PointerInputState.h"
#include "Utils/Utils.h"

#include "engine/render/EngineHost.h"
#include "engine/render/InputScript.h"
#include "engine/render/RenderTestSupport.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace {

class FlowerWeekWindowScriptTest : public FlowerDayScriptFixture {
protected:
    static constexpr int EVENT = 1566;

    // The second flower event (offer 1566) in place of the first, its first day done.
    FlowerWeekWindowScriptTest() : FlowerDayScriptFixture("flower-week-window", "rewards-flower-second-event") {}
};

TEST_F(FlowerWeekWindowScriptTest, TheIconOpensTheWindowAndADoneDaysRewardIsClaimed)
{
    std::unique_ptr<engine::EngineHost> host = render_test::StartHeadlessHost(_application, 1280, 720);
    engine::Disposable pointer =
        host->OnInput.Subscribe([](const engine::InputEvent& event) { PointerInputState::Shared().Feed(event); });
    Load();
    GameInputScriptView view;
    const std::filesystem::path shot = std::filesystem::temp_directory_path() / "farm_flower_week.png";
    std::filesystem::remove(shot);
    ASSERT_TRUE(Play(*host, view,
        "wait 1\n" + hud_offers::TapIcon("panelLeft", "OfferIconFlowers") + "wait 2\ntap-ui TaskBanner0\nwait 1\nscreenshot "
            + shot.string() + "\n"));
    OfferWindowFW2* window = Open<OfferWindowFW2>();
    ASSERT_NE(window, nullptr) << "the flower icon opens the event's window";
    ASSERT_NE(window->selectedDay, nullptr);
    EXPECT_EQ(window->selectedDay->Id, 1);
    ASSERT_NO_FATAL_FAILURE(TakeTheFirstDaysReward(*host, view, "TaskButton", EVENT));
    EXPECT_TRUE(render_test::Image(shot).Loaded());

    // The next day's task is done on a story island: its button leads there.
    ASSERT_TRUE(Play(*host, view, "wait 2\n"));
    ASSERT_NE(window->selectedDay, nullptr);
    EXPECT_EQ(window->selectedDay->Id, 2);
    ASSERT_TRUE(window->TaskButton);
    EXPECT_TRUE(window->TaskButton->GetGameObject().ActiveInHierarchy());
    EXPECT_EQ(window->TaskButton->Text(), Utils::Localize("go_to"));
    ASSERT_TRUE(Play(*host, view, "tap-ui TaskButton\nwait-ui StoryMapWindow\nwait 1\n"));
    EXPECT_NE(Open<StoryMapWindow>(), nullptr) << "the go-to button opens the story map at the task's island";
}

} // namespace
