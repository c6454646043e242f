// A staged scene on the farm, drawn headless: the letterbox's bars come in and
// a phrase shows in the dialogue window between them, as a story scene plays
// its letterbox and dialogue actions.

#include "integration/GameStartFixture.h"

#include "GameInputScriptView.h"
#include "UI/Screens/DialogueWindow.h"
#include "UI/Screens/LetterboxScreen.h"
#include "Utils/Gestures/PointerInputState.h"

#include "engine/render/EngineHost.h"
#include "engine/render/InputScript.h"
#include "engine/render/RenderTestSupport.h"
#include "engine/scene/SceneManager.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace {

class StoryStagingScreenshotTest : public GameStartFixture {
protected:
    StoryStagingScreenshotTest() : GameStartFixture("story-staging") {}

    // The bars are near black; drawing may round their colour by a step.
    static bool IsDark(const render_test::Image& image, int x, int y)
    {
        const engine::Color pixel = image.At(x, y);
        return pixel.r < 0.1f && pixel.g < 0.1f && pixel.b < 0.1f;
    }
    static bool IsColour(const render_test::Image& image, int x, int y, engine::Color colour)
    {
        using engine::Color;
        return image.At(x, y) == Color::FromBytes(Color::ToByte(colour.r), Color::ToByte(colour.g), Color::ToByte(colour.b));
    }
};

TEST_F(StoryStagingScreenshotTest, ThePhraseShowsBetweenTheLetterboxBars)
{
    std::unique_ptr<engine::EngineHost> host = render_test::StartHeadlessHost(_application, 1280, 720);
    engine::Disposable pointer =
        host->OnInput.Subscribe([](const engine::InputEvent& event) { PointerInputState::Shared().Feed(event); });
    engine::SceneManager::LoadScene(std::string(GameScenes::START));
    ASSERT_TRUE(RunUntil([] { return FullyLoaded(); }));

    LetterboxScreen::TurnOn().Done();
    ASSERT_NE(DialogueWindow::OfNoneLocalized("tutor_welcome", {"", "tutor_tap_to_continue"}, {"", ""}, true, false),
        nullptr);
    const std::filesystem::path shot = std::filesystem::temp_directory_path() / "story staging.png";
    GameInputScriptView view;
    const engine::InputScriptPlayer& script =
        host->PlayInputScript(engine::InputScript::Parse("wait 1.5\nscreenshot " + shot.string() + "\n"), view);
    ASSERT_TRUE(RunScript(script));

    render_test::Image image(shot);
    ASSERT_TRUE(image.Loaded());
    // At 1280 x 720 the 1080-high layout is drawn at two thirds: the bars are 100 pixels high.
    EXPECT_TRUE(IsDark(image, 300, 20)) << "the top bar";
    EXPECT_TRUE(IsDark(image, 300, 710)) << "the bottom bar";
    EXPECT_FALSE(IsDark(image, 300, 300)) << "the farm between them";
    EXPECT_TRUE(IsColour(image, 640, 560, engine::Color{0.98f, 0.95f, 0.86f, 1})) << "the phrase's bubble over the lower bar";
}

} // namespace
