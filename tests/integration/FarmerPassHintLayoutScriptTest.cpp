// The farmer pass's tutorial on its sample scenario against the development
// server, played as a player taps it at the two screen sizes the client is
// played at: the entry window's steps, the board, the car and the pass
// button open the track with its first hint ("Tap Take to take it"). The
// hint's bubble, its tap line and its continue button lie clear of every
// threshold of the track and of their take buttons, which the hint talks
// about. A screenshot of the hint is kept for a person to look at. On the
// way, the tutorial's orders window shows neither of its offers panels,
// which the tutorial leaves alone and which lie on one another.

#include "integration/ScreenScriptFixture.h"

#include "GameInputScriptView.h"
#include "Map/MapObjects/MapObjectOrdersBoardCar.h"
#include "UI/ControlElements/BasicButton.h"
#include "UI/ControlElements/ButtonText.h"
#include "UI/Screens/FarmerPass/FarmerPassItemView.h"
#include "UI/Screens/FarmerPass/FarmerPassWindow.h"
#include "UI/Screens/FarmerPass/FarmerPassWindowTutor.h"
#include "UI/Screens/OrdersBoard/OrdersBoardWindow.h"
#include "User/FramerPass/UserOfferFarmerPassThreshold.h"

#include "engine/core/Screen.h"
#include "engine/render/RenderTestSupport.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SkeletonGraphic.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Text.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace {

bool Cover(const engine::Rect& a, const engine::Rect& b)
{
    return a.x < b.XMax() && b.x < a.XMax() && a.y < b.YMax() && b.y < a.YMax();
}

// The entry window's steps, the board, the car and the pass button, up to the track's first hint.
const std::string TO_THE_FIRST_HINT =
    "wait-ui FarmerPassEnterWindow/Content/Panel/BtnOk\nwait 1\n"
    "tap-ui-until FarmerPassEnterWindow/Content/Panel/BtnOk FarmerPassBoardTutor\nwait 2\n"
    "tap-ui boardWindowOpener\nwait-ui OrdersBoardWindow\nwait 2\ntap-ui card0/selectButton\nwait 2\n"
    "tap-ui sendOrderButton\nwait-ui FarmerPassBoardTutor1\nwait 1\ntap-ui boardCarClicker\n"
    "wait-ui FarmerPassBoardTutor2\nwait 2\ntap-ui FarmerPassBoardTutor2/Content/farmerPassButton\n"
    "wait-ui FarmerPassWindowTutor\nwait 2\n";

class FarmerPassHintLayoutScriptTest : public ScreenScriptFixture, public ::testing::WithParamInterface<ScreenSize> {
protected:
    FarmerPassHintLayoutScriptTest() : ScreenScriptFixture("farmer-pass-hint", "minigames-farmer-pass-tutorial") {}
};

TEST_P(FarmerPassHintLayoutScriptTest, TheFirstPrizeHintLeavesTheTrackInSight)
{
    const ScreenSize size = GetParam();
    const Screen screen = LoadAt(size);
    GameInputScriptView view;
    const std::filesystem::path shot = std::filesystem::temp_directory_path()
        / ("farmer-pass-hint-" + std::to_string(size.Width) + "x" + std::to_string(size.Height) + ".png");
    ASSERT_TRUE(Play(*screen.Host, view, TO_THE_FIRST_HINT + "screenshot " + shot.string() + "\n"));

    const FarmerPassWindowTutor* hint = Open<FarmerPassWindowTutor>();
    ASSERT_NE(hint, nullptr);
    ASSERT_TRUE(hint->skeletonGraphic && hint->ClickText && hint->continueTutor);
    const std::pair<const char*, const engine::GameObject*> parts[] = {
        {"bubble", &hint->skeletonGraphic->GetGameObject()},
        {"tap line", &hint->ClickText->GetGameObject()},
        {"continue button", &hint->continueTutor->GetGameObject()},
    };
    const std::vector<FarmerPassItemView*> thresholds = FarmerPassWindow::ScrollItems();
    ASSERT_FALSE(thresholds.empty());
    for (std::size_t index = 0; index < thresholds.size(); ++index) {
        std::vector<std::pair<const char*, const engine::GameObject*>> track{{"threshold", &thresholds[index]->GetGameObject()}};
        if (thresholds[index]->Btn && thresholds[index]->Btn->GetGameObject().ActiveInHierarchy()) {
            track.emplace_back("take button", &thresholds[index]->Btn->GetGameObject());
        }
        for (const auto& [partName, part] : parts) {
            const std::optional<engine::Rect> over = GameInputScriptView::ScreenRect(*part);
            ASSERT_TRUE(over.has_value()) << partName;
            for (const auto& [trackName, element] : track) {
                const std::optional<engine::Rect> under = GameInputScriptView::ScreenRect(*element);
                ASSERT_TRUE(under.has_value());
                EXPECT_FALSE(Cover(*over, *under)) << "the hint's " << partName << " over the " << trackName << " of threshold "
                                                   << index;
            }
        }
    }
    EXPECT_TRUE(render_test::Image(shot).Loaded()) << shot;
}

// The hint asks for the first prize's Take: that button is the one a tap
// reaches, while the later thresholds' take buttons lie under the hint.
TEST_P(FarmerPassHintLayoutScriptTest, TheFirstPrizeHintLeavesOnlyTheFirstTakeButtonToTap)
{
    const Screen screen = LoadAt(GetParam());
    GameInputScriptView view;
    ASSERT_TRUE(Play(*screen.Host, view, TO_THE_FIRST_HINT));
    ASSERT_NE(Open<FarmerPassWindowTutor>(), nullptr);
    const engine::EventSystem* events = engine::EventSystem::Current();
    ASSERT_NE(events, nullptr);
    const std::vector<FarmerPassItemView*> thresholds = FarmerPassWindow::ScrollItems();
    ASSERT_GE(thresholds.size(), 2U);
    int later = 0;
    for (std::size_t index = 0; index < thresholds.size(); ++index) {
        const BasicButton* take = thresholds[index]->Btn.Get();
        if (take == nullptr || !take->GetGameObject().ActiveInHierarchy()) {
            continue;
        }
        const std::optional<engine::Rect> rect = GameInputScriptView::ScreenRect(take->GetGameObject());
        ASSERT_TRUE(rect.has_value());
        const engine::Vector2 middle = rect->Center();
        const std::vector<engine::RaycastResult> hits
            = events->RaycastAll({middle.x, static_cast<float>(engine::Screen::Height()) - middle.y});
        ASSERT_FALSE(hits.empty()) << "threshold " << index;
        bool reached = false;
        for (const engine::GameObject* hit = hits.front().GameObject(); hit != nullptr; hit = hit->Parent()) {
            reached = reached || hit == &take->GetGameObject();
        }
        EXPECT_EQ(reached, index == 0) << "the take button of threshold " << index;
        later += index > 0 ? 1 : 0;
    }
    EXPECT_GT(later, 0) << "no later take button to leave under the hint";
}

// The car parks by its own cell, away from the board's close-up: the car
// step shows it, and a tap on the car where it stands hands out its prize.
TEST_P(FarmerPassHintLayoutScriptTest, TheCarStepShowsTheCarUnderItsButton)
{
    const Screen screen = LoadAt(GetParam());
    GameInputScriptView view;
    ASSERT_TRUE(Play(*screen.Host, view,
        "wait-ui FarmerPassEnterWindow/Content/Panel/BtnOk\nwait 1\n"
        "tap-ui-until FarmerPassEnterWindow/Content/Panel/BtnOk FarmerPassBoardTutor\nwait 2\n"
        "tap-ui boardWindowOpener\nwait-ui OrdersBoardWindow\nwait 2\ntap-ui card0/selectButton\nwait 2\n"
        "tap-ui sendOrderButton\nwait-ui FarmerPassBoardTutor1\nwait 2\n"));
    const std::optional<engine::Rect> button = view.UiElementScreenRect("boardCarClicker");
    ASSERT_TRUE(button.has_value());
    const IsoCell parked = MapObjectOrdersBoardCar::POSITION;
    const std::optional<engine::Vector2> car
        = view.CellScreenPoint({static_cast<float>(parked.x), static_cast<float>(parked.y)});
    ASSERT_TRUE(car.has_value());
    EXPECT_TRUE(button->Contains(*car)) << "the car at " << car->x << "," << car->y;

    EXPECT_TRUE(Play(*screen.Host, view,
        "tap-cell " + std::to_string(parked.x) + " " + std::to_string(parked.y) + "\nwait-ui FarmerPassBoardTutor2\n"));
}

// A fresh season's track holds six chests; each is called by its own name.
TEST_F(FarmerPassHintLayoutScriptTest, EveryChestOnAFreshTrackHasItsName)
{
    const Screen screen = LoadAt({1280, 720});
    GameInputScriptView view;
    ASSERT_TRUE(Play(*screen.Host, view, TO_THE_FIRST_HINT));
    const std::vector<FarmerPassItemView*> thresholds = FarmerPassWindow::ScrollItems();
    ASSERT_FALSE(thresholds.empty());
    for (const FarmerPassItemView* item : thresholds) {
        const auto& threshold = item->Threshold();
        if (threshold != nullptr && threshold->needAnim()) {
            EXPECT_FALSE(threshold->getChestTitle().starts_with('@')) << threshold->getChestTitle();
        }
    }
}

TEST_F(FarmerPassHintLayoutScriptTest, TheTutorialsOrdersWindowShowsNoOffersPanel)
{
    const Screen screen = LoadAt({1280, 720});
    GameInputScriptView view;
    ASSERT_TRUE(Play(*screen.Host, view,
        "wait-ui FarmerPassEnterWindow/Content/Panel/BtnOk\nwait 1\n"
        "tap-ui-until FarmerPassEnterWindow/Content/Panel/BtnOk FarmerPassBoardTutor\nwait 2\n"
        "tap-ui boardWindowOpener\nwait-ui OrdersBoardWindow\nwait 2\n"));
    const OrdersBoardWindow* orders = Open<OrdersBoardWindow>();
    ASSERT_NE(orders, nullptr);
    for (const char* panel : {"FPPanel", "VipSnPanel"}) {
        EXPECT_FALSE(view.UiElementScreenRect(std::string("OrdersBoardWindow/Content/Panel/") + panel).has_value()) << panel;
    }
}

INSTANTIATE_TEST_SUITE_P(
    ScreenSizes, FarmerPassHintLayoutScriptTest, ::testing::Values(ScreenSize{1280, 720}, ScreenSize{1024, 768}), ScreenSize::Name);

} // namespace
