// A tutorial line over the farm, drawn headless: the line's corner panel
// over the farm that its backdrop darkens.

#include "integration/GameStartFixture.h"

#include "GameInputScriptView.h"
#include "UI/Screens/Tutors/LineTutorWindow.h"
#include "Utils/Gestures/PointerInputState.h"

#include "engine/render/EngineHost.h"
#include "engine/render/InputScript.h"
#include "engine/render/RenderTestSupport.h"
#include "engine/scene/SceneManager.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace {

class TutorWindowsScreenshotTest : public GameStartFixture {
protected:
    TutorWindowsScreenshotTest() : GameStartFixture("tutor-windows") {}

    static float Brightness(const render_test::Image& image, int x, int y)
    {
        const engine::Color pixel = image.At(x, y);
        return pixel.r + pixel.g + pixel.b;
    }
};

TEST_F(TutorWindowsScreenshotTest, ALineShowsInItsCornerOverTheDarkenedFarm)
{
    std::unique_ptr<engine::EngineHost> host = render_test::StartHeadlessHost(_application, 1280, 720);
    engine::Disposable pointer =
        host->OnInput.Subscribe([](const engine::InputEvent& event) { PointerInputState::Shared().Feed(event); });
    engine::SceneManager::LoadScene(std::string(GameScenes::START));
    ASSERT_TRUE(RunUntil([] { return FullyLoaded(); }));

    const std::filesystem::path farm = std::filesystem::temp_directory_path() / "tutor line farm.png";
    const std::filesystem::path shot = std::filesystem::temp_directory_path() / "tutor line.png";
    GameInputScriptView view;
    const engine::InputScriptPlayer& before =
        host->PlayInputScript(engine::InputScript::Parse("wait 0.5\nscreenshot " + farm.string() + "\n"), view);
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
    EXPECT_LT(Brightness(image, 1000, 200), Brightness(plain, 1000, 200)) << "the backdrop darkens the farm";
}

} // namespace
