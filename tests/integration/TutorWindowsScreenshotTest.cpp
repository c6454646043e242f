// Tutorial windows drawn headless: a line's corner panel over the farm that
// its backdrop darkens, and the feature tutorials over their feature windows.

#include "integration/GameStartFixture.h"

#include "GameInputScriptView.h"
#include "Static/Items/Items.h"
#include "Static/StaticData.h"
#include "Tutors/TutorAcademy.h"
#include "Tutors/TutorPVP.h"
#include "UI/Screens/Academy/AcademyWindow.h"
#include "UI/Screens/Academy/AcademyWindowTutor.h"
#include "UI/Screens/Airship/AirshipItemSearchWindowTutor.h"
#include "UI/Screens/Airship/AirshipWindow.h"
#include "UI/Screens/Pvp2/PVPAirshipWindowTutor.h"
#include "UI/Screens/Pvp2/PvpAirshipWindow.h"
#include "UI/Screens/Train/TrainItemSearchWindowTutor.h"
#include "UI/Screens/Tutors/LineTutorWindow.h"
#include "UI/WindowsSystem/Components/WindowsController.h"
#include "Utils/Gestures/PointerInputState.h"

#include "engine/render/EngineHost.h"
#include "engine/render/InputScript.h"
#include "engine/render/RenderTestSupport.h"
#include "engine/scene/SceneManager.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace {

// Draws tutorial windows through a headless engine host and reads the result back as pixels. A
// test puts a window on the screen, plays a short input script that waits and saves a PNG, then
// compares chosen points of that picture. The points are given in pixels of a 1280 x 720 screen,
// so a host of another size would make them miss.
class TutorWindowsScreenshotTest : public GameStartFixture {
protected:
    TutorWindowsScreenshotTest() : GameStartFixture("tutor-windows") {}

    // The steps are static and outlive the test, which sets them to 1 and 2. Resetting them here
    // rather than at the end of the test body also covers a test that an ASSERT ends early.
    ~TutorWindowsScreenshotTest() override
    {
        TutorAcademy::Step = 0;
        TutorPVP::Step = 1;
    }

    // Sums the three colour channels and leaves alpha out: black gives 0 and white 3, so a limit
    // of 2.5 asks for about 0.83 a channel.
    static float Brightness(const render_test::Image& image, int x, int y)
    {
        const engine::Color pixel = image.At(x, y);
        return pixel.r + pixel.g + pixel.b;
    }
    // The expected colour takes the same trip through bytes as a saved pixel, so the two can be
    // compared exactly. 0.82 x 255 is 209.1, which no byte holds, so the raw float would never
    // equal a pixel read from the file. The alpha passed in plays no part.
    static bool IsColour(const render_test::Image& image, int x, int y, engine::Color colour)
    {
        using engine::Color;
        return image.At(x, y) == Color::FromBytes(Color::ToByte(colour.r), Color::ToByte(colour.g), Color::ToByte(colour.b));
    }
    // The screen after `seconds`, saved under the name; every window is closed afterwards.
    render_test::Image Shoot(engine::EngineHost& host, const std::string& name, float seconds)
    {
        const std::filesystem::path shot = std::filesystem::temp_directory_path() / (name + ".png");
        GameInputScriptView view;
        // For 0.5 seconds the first line reads "wait 0.500000". The picture's path stands unquoted
        // and can hold spaces, as in "tutor academy.png".
        const engine::InputScriptPlayer& script = host.PlayInputScript(
            engine::InputScript::Parse("wait " + std::to_string(seconds) + "\nscreenshot " + shot.string() + "\n"), view);
        // An ASSERT can't be used in a function that returns a value. After a failed run the
        // windows are still closed, and the caller finds out from Loaded() whether there is a
        // picture.
        EXPECT_TRUE(RunScript(script));
        Game::Windows()->CloseAllScreens();
        return render_test::Image(shot);
    }
};

TEST_F(TutorWindowsScreenshotTest, ALineShowsInItsCornerOverTheDarkenedFarm)
{
    std::unique_ptr<engine::EngineHost> host = render_test::StartHeadlessHost(_application, 1280, 720);
    // Declared after the host, so it is destroyed before it.
    engine::Disposable pointer =
        host->OnInput.Subscribe([](const engine::InputEvent& event) { PointerInputState::Shared().Feed(event); });
    engine::SceneManager::LoadScene(std::string(GameScenes::START));
    ASSERT_TRUE(RunUntil([] { return FullyLoaded(); }));

    const std::filesystem::path farm = std::filesystem::temp_directory_path() / "tutor line farm.png";
    const std::filesystem::path shot = std::filesystem::temp_directory_path() / "tutor line.png";
    GameInputScriptView view;
    const engine::InputScriptPlayer& before =
        host->PlayInputScript(engine::InputScript::Parse("wait 0.5\nscreenshot " + farm.string() + "\n"), view);
    // This run has to end before the window is opened: its picture is the undarkened farm that the
    // second one is measured against.
    ASSERT_TRUE(RunScript(before));
    ASSERT_NE(LineTutorWindow::OfBottomLeft("head_farmer", "Welcome to the farm! Tap to go on.", true, true), nullptr);
    const engine::InputScriptPlayer& script =
        host->PlayInputScript(engine::InputScript::Parse("wait 2.5\nscreenshot " + shot.string() + "\n"), view);
    ASSERT_TRUE(RunScript(script));

    render_test::Image plain(farm);
    render_test::Image image(shot);
    ASSERT_TRUE(plain.Loaded());
    ASSERT_TRUE(image.Loaded());
    // At 1280 x 720 the 1080-high layout is drawn at two thirds: the panel's top-left corner is near (27, 527).
    EXPECT_GT(Brightness(image, 34, 534), 2.5f) << "the bottom-left panel, nearly white";
    // The same point is read in both pictures, so the check needs no fixed colour for the farm,
    // only that it got darker.
    EXPECT_LT(Brightness(image, 1000, 200), Brightness(plain, 1000, 200)) << "the backdrop darkens the farm";
}

TEST_F(TutorWindowsScreenshotTest, TheFeatureTutorialsShowOverTheirFeatureWindows)
{
    std::unique_ptr<engine::EngineHost> host = render_test::StartHeadlessHost(_application, 1280, 720);
    engine::SceneManager::LoadScene(std::string(GameScenes::START));
    ASSERT_TRUE(RunUntil([] { return FullyLoaded(); }));
    const std::shared_ptr<Item> wheat = Game::Static->Items->Get(10);
    ASSERT_NE(wheat, nullptr);
    // At 1280 x 720 the 1080-high layout is drawn at two thirds of its size.
    constexpr engine::Color PANEL{0.96f, 0.9f, 0.74f, 1};

    // The step is set before the tutorial window is created, and the feature window is made first
    // because the tutorial takes it as its argument. Shoot then closes both, so the next pair
    // starts with no window open.
    TutorAcademy::Step = 1;
    AcademyWindowTutor::Of(AcademyWindow::Of());
    const render_test::Image academy = Shoot(*host, "tutor academy", 0.5f);
    ASSERT_TRUE(academy.Loaded());
    // The page's copy of the first node lies over the academy's own, its panel undarkened.
    EXPECT_TRUE(IsColour(academy, 225, 230, {0.82f, 0.72f, 0.52f, 1})) << "the page's tree element, not darkened";

    TutorPVP::Step = 2;
    PVPAirshipWindowTutor::Of(PvpAirshipWindow::Of());
    const render_test::Image pvp = Shoot(*host, "tutor pvp airship", 0.5f);
    ASSERT_TRUE(pvp.Loaded());
    EXPECT_TRUE(IsColour(pvp, 400, 333, {0.85f, 0.78f, 0.6f, 1})) << "the borrowed items on the airship, above the backdrop";

    // The airship window is opened while the arguments are worked out, so it is there before the
    // tutorial that is handed its progress bar.
    AirshipItemSearchWindowTutor::Of(wheat, Game::Windows()->ScreenChange<AirshipWindow>()->progressBar.Get());
    const render_test::Image airship = Shoot(*host, "tutor airship search", 1.5f);
    ASSERT_TRUE(airship.Loaded());
    EXPECT_TRUE(IsColour(airship, 958, 211, PANEL)) << "the help beside the copy of the progress bar";

    TrainItemSearchWindowTutor::Of(wheat);
    const render_test::Image train = Shoot(*host, "tutor train search", 1.5f);
    ASSERT_TRUE(train.Loaded());
    EXPECT_TRUE(IsColour(train, 407, 360, PANEL)) << "the help panel";
}

} // namespace
