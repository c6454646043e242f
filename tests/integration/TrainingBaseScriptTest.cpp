// The training base against the development server, reached as a player does:
// a tap on the upgrader building of the sample farm opens it; the unbought
// goat's bookmark shows its price, two taps on it buy the goat
// ("raceaniminit"), and its first training starts ("raceanimupgr"). Headless
// screenshots of the buy and speed-up states. The horse's clothes panel counts
// the race hat the player holds; the first opening presents it once, under
// the input lock, and stores it ("flash" with "rc_1_1" 1). The first-visit
// lesson is already behind the sample player and stays so.

#include "integration/ScreenScriptFixture.h"

#include "integration/FarmScriptRun.h"

#include "Game.h"
#include "GameInputScriptView.h"
#include "UI/ControlElements/ButtonTextIcon.h"
#include "UI/IconPlacer.h"
#include "UI/Screens/TrainingBase/TrainingBaseStateBuy.h"
#include "UI/Screens/TrainingBase/TrainingBaseStateLock.h"
#include "UI/Screens/TrainingBase/TrainingBaseWindow.h"
#include "User/RaceAnimals/UserRacingAnimal.h"
#include "User/RaceAnimals/UserRacingAnimals.h"
#include "User/UserData.h"
#include "User/UserSettings.h"
#include "Utils/Gestures/PointerInputState.h"

#include "engine/render/EngineHost.h"
#include "engine/render/InputScript.h"
#include "engine/render/RenderTestSupport.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace {

class TrainingBaseScriptTest : public ScreenScriptFixture {
protected:
    static constexpr int GOAT = 3;

    TrainingBaseScriptTest() : ScreenScriptFixture("training-base") {}
};

TEST_F(TrainingBaseScriptTest, TheGoatIsBoughtFromTheUpgraderBuildingAndStartsTraining)
{
    std::unique_ptr<engine::EngineHost> host = render_test::StartHeadlessHost(_application, 1280, 720);
    engine::Disposable pointer =
        host->OnInput.Subscribe([](const engine::InputEvent& event) { PointerInputState::Shared().Feed(event); });
    Load();
    GameInputScriptView view;
    const std::filesystem::path buy = std::filesystem::temp_directory_path() / "training-base-buy.png";
    const std::filesystem::path speedUp = std::filesystem::temp_directory_path() / "training-base-speedup.png";
    const std::filesystem::path farm = std::filesystem::temp_directory_path() / "training-base-farm.png";
    // Zoomed out, the building comes into view.
    ASSERT_TRUE(Play(*host, view, "wait 1\npinch 640 360 600 100 1\nwait 1\nscreenshot " + farm.string() + "\ntap-object AnimalUpgrader\nwait 2\n"));
    ASSERT_NE(Open<TrainingBaseWindow>(), nullptr) << "a tap on the building opens the base";
    // The race hat's scene plays first and holds the input until it has stored the hat.
    ASSERT_TRUE(Play(*host, view, "wait 10\n"));
    ASSERT_TRUE(RunUntil([] { return Open<TrainingBaseWindow>()->TutorPromise.IsResolved(); }));
    EXPECT_EQ(Game::User->Settings->GetInt("rc_1_1"), 1);
    ASSERT_TRUE(UntilAnswered([this] {
        for (const auto& command : Sent("flash")) {
            if (command.contains("sett") && command["sett"].value("rc_1_1", 0) == 1) {
                return true;
            }
        }
        return false;
    }));
    ASSERT_TRUE(Play(*host, view, "tap-ui goat/button\nwait 1\nscreenshot " + buy.string() + "\n"));
    const auto* buyView = dynamic_cast<TrainingBaseStateBuy*>(Open<TrainingBaseWindow>()->trainingBaseStateBuy.Get());
    ASSERT_NE(buyView, nullptr);
    ASSERT_NE(buyView->buyButtonPrice->Icon(), nullptr);
    EXPECT_FALSE(IconPlacer::FoundNoArt(*buyView->buyButtonPrice->Icon())) << "the price shows what it is paid in";
    ASSERT_TRUE(Play(*host, view, "tap-ui buyButtonPrice\nwait 0.3\ntap-ui buyButtonPrice\nwait 2\n"));
    ASSERT_TRUE(UntilAnswered([this] { return !Sent("raceaniminit").empty(); }));
    EXPECT_EQ(Sent("raceaniminit").front().value("id", 0), GOAT);
    ASSERT_TRUE(RunUntil([] { return Game::User->Animals->GetById(GOAT)->Bought; }));
    ASSERT_TRUE(Play(*host, view, "wait 1\ntap-ui trainButton\nwait 2\n"));
    ASSERT_TRUE(UntilAnswered([this] { return !Sent("raceanimupgr").empty(); }));
    EXPECT_EQ(Sent("raceanimupgr").front().value("id", 0), GOAT);
    EXPECT_EQ(Sent("raceanimupgr").front().value("type", 0), 1);
    ASSERT_TRUE(Play(*host, view, "wait 2\nscreenshot " + speedUp.string() + "\n"));
    // The horse wears the race hat the player holds: its running bonus shows.
    const std::filesystem::path clothes = std::filesystem::temp_directory_path() / "training-base-clothes.png";
    ASSERT_TRUE(Play(*host, view, "tap-ui horse/button\nwait 1\nscreenshot " + clothes.string() + "\nwait-text totalBonusText +5%\n"));
    // The slot still to come shows the lock head, faded to a fifth.
    ASSERT_TRUE(Play(*host, view, "tap-ui placeholder/button\nwait 1\n"));
    const auto* lockView = dynamic_cast<TrainingBaseStateLock*>(Open<TrainingBaseWindow>()->trainingBaseStateLock.Get());
    ASSERT_NE(lockView, nullptr);
    const engine::Image& lockHead = *lockView->animalLockImage;
    EXPECT_TRUE(lockHead.GetGameObject().ActiveInHierarchy());
    EXPECT_TRUE(lockHead.GetSprite().has_value()) << "a picture, not a blank tile";
    EXPECT_FLOAT_EQ(lockHead.GetColor().a, TrainingBaseStateLock::LOCK_ALPHA);
    EXPECT_TRUE(Game::User->Settings->WasAnimalUpgraderTutor2()) << "the lesson is not shown again";
    EXPECT_TRUE(render_test::Image(buy).Loaded());
    EXPECT_TRUE(render_test::Image(speedUp).Loaded());
    EXPECT_TRUE(render_test::Image(clothes).Loaded());
}

} // namespace
