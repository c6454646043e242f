// The flower event on the sample farm against the development server: a tap
// on the HUD's flower icon opens the event's window on week 1, whose first day
// is done; the player selects it and takes its reward, which is claimed with
// "actionrwrs" naming the event, the week and the day ("task_num"), and the
// server marks the day taken; the window then shows the second day with the
// prize under its caption. A headless screenshot of the window is kept for a
// person to look at.

#include "integration/FlowerDayScriptFixture.h"
#include "integration/HudOfferIcons.h"

#include "Game.h"
#include "GameInputScriptView.h"
#include "UI/Screens/Offers/Flowers/OfferFlowersRightContainer.h"
#include "UI/Screens/Offers/Flowers/OfferFlowersRightRewardItem.h"
#include "UI/Screens/Offers/OfferFlowersWindow.h"
#include "Utils/Gestures/PointerInputState.h"

#include "engine/render/EngineHost.h"
#include "engine/render/InputScript.h"
#include "engine/render/RenderTestSupport.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace {

class FlowersWindowScriptTest : public FlowerDayScriptFixture {
protected:
    static constexpr int EVENT = 504;

    FlowersWindowScriptTest() : FlowerDayScriptFixture("flowers-window") {}
};

TEST_F(FlowersWindowScriptTest, TheIconOpensTheWindowAndADoneDaysRewardIsClaimed)
{
    std::unique_ptr<engine::EngineHost> host = render_test::StartHeadlessHost(_application, 1280, 720);
    engine::Disposable pointer =
        host->OnInput.Subscribe([](const engine::InputEvent& event) { PointerInputState::Shared().Feed(event); });
    Load();
    GameInputScriptView view;
    const std::filesystem::path shot = std::filesystem::temp_directory_path() / "f168_flowers.png";
    std::filesystem::remove(shot);
    ASSERT_TRUE(Play(*host, view,
        "wait 1\n" + hud_offers::TapIcon("panelLeft", "OfferIconFlowers") + "wait 2\ntap-ui Pot0\nwait 1\nscreenshot "
            + shot.string() + "\n"));
    ASSERT_NE(Open<OfferFlowersWindow>(), nullptr) << "the flower icon opens the event's window";
    ASSERT_NO_FATAL_FAILURE(TakeTheFirstDaysReward(*host, view, "BtnGet", EVENT));
    EXPECT_TRUE(render_test::Image(shot).Loaded());

    ASSERT_TRUE(Play(*host, view, "wait 2\n"));
    const OfferFlowersWindow* window = Open<OfferFlowersWindow>();
    ASSERT_NE(window, nullptr);
    ASSERT_TRUE(window->RightContainer);
    const auto& slots = window->RightContainer->RewardItems;
    ASSERT_FALSE(slots.empty());
    ASSERT_TRUE(slots[0]);
    EXPECT_TRUE(slots[0]->GetGameObject().ActiveInHierarchy()) << "the second day's prize stands under its caption";
    ASSERT_TRUE(slots[0]->Count);
    EXPECT_EQ(slots[0]->Count->GetText(), "x60");
}

} // namespace
