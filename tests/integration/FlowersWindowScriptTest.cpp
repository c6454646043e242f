// The flower event on the sample farm against the development server: a tap
// on the HUD's flower icon opens the event's window on week 1, whose first day
// is done; the player selects it and takes its reward, which is claimed with
// "actionrwrs" naming the event, the week and the day ("task_num"), and the
// server marks the day taken; the window then shows the second day with the
// prize under its caption. A headless screenshot of the window is kept for a
// person to look at. With the day's advert served, the reward window's
// "Double it" plays it and the day is claimed once, doubled.

#include "integration/DevServerFixture.h"
#include "integration/DevServerProcess.h"
#include "integration/FarmScriptRun.h"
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
#include <vector>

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

TEST(FlowerDayAdvertScriptTest, TheWatchedAdvertClaimsTheDayOnceDoubled)
{
    constexpr int DAY_COINS = 50;
    constexpr int ADVERT_PARTNER = 180;
    DevServerProcess server;
    server.Start({{"--scenario", "rewards-flower-day-advert"}, {}});
    const int coins = ReadDataFile(server.DataFolder() / "player.json")["items"].value("1", 0);
    const FarmScriptRun run("flower-day-advert");
    const std::string reward = "YouGotItemsWindow/Content/Panel/";
    std::string output;
    const int status = run.Play(server,
        "wait-loaded\nwait 2\n" + hud_offers::TapIcon("panelLeft", "OfferIconFlowers")
            + "wait-ui OfferFlowersWindow\nwait 2\n"
              // The second week's tab is locked: its tap leaves the first week shown, its caption still readable.
              "tap-ui Bookmarks/Bookmark1\nwait 1\ncheck-window OfferFlowersWindow\n"
              "tap-ui OfferFlowersWindow/Content/Panel/BtnGet\nwait-ui " + reward + "doubleBtn\nwait 1.5\ncheck-window YouGotItemsWindow\ntap-ui " + reward + "doubleBtn\n"
              "wait-text Panel/main Rewarded! Close the window\nwait 0.5\ntap-ui InfoScreen/Content/Panel/closeButton\nwait 2\n"
              "tap-ui " + reward + "getRwdBtn\nwait 3\n"
              // The window moves on to the second day, whose prize is named.
              "wait-text OfferFlowersWindow/Content/Panel/RightContainer/RewardItem0 x60\nquit\n",
        120, output);
    ASSERT_EQ(status, 0) << output;

    const std::vector<engine::json::Value> claims = FarmScriptRun::Sent(server, "actionrwrs");
    ASSERT_EQ(claims.size(), 1U) << output;
    EXPECT_EQ(claims[0].value("task_num", 0), 1);
    EXPECT_EQ(claims[0].value("adp_id", 0), ADVERT_PARTNER) << claims[0].dump();
    EXPECT_EQ(FarmScriptRun::SavedRecord(server)["items"].value("1", 0), coins + 2 * DAY_COINS);
    EXPECT_EQ(output.find("Unhandled rejection"), std::string::npos) << output;
}

} // namespace
