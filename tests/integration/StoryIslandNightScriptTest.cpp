// The stock story island's far corner lies at night, played by an input
// script against the development server: once the view's centre is dragged
// into it, a dark layer covers the view with a hole of light round the lamp
// by the locked chest; dragged back, the layer fades out.

#include "integration/GameStartFixture.h"

#include "Game.h"
#include "GameInputScriptView.h"
#include "Map/MapBase.h"
#include "Utils/Gestures/PointerInputState.h"

#include "engine/render/EngineHost.h"
#include "engine/render/InputScript.h"
#include "engine/render/RenderTestSupport.h"
#include "engine/scene/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SpriteRenderer.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace {

class StoryIslandNightScriptTest : public GameStartFixture {
protected:
    static constexpr int ISLAND = 101;

    StoryIslandNightScriptTest() : GameStartFixture("story-island-night") {}

    // Whether the night layer under the camera is drawn.
    static bool NightShown()
    {
        engine::Camera* camera = engine::Camera::Main();
        engine::GameObject* layer = camera != nullptr ? camera->GetGameObject().Find("MapLightComponent") : nullptr;
        const auto* renderer = layer != nullptr ? layer->GetComponent<engine::SpriteRenderer>() : nullptr;
        return renderer != nullptr && renderer->Enabled();
    }

    static float Brightness(const render_test::Image& image, int x, int y)
    {
        const engine::Color colour = image.At(x, y);
        return colour.r + colour.g + colour.b;
    }
};

TEST_F(StoryIslandNightScriptTest, TheFarCornerDarkensTheViewButForItsLamp)
{
    std::unique_ptr<engine::EngineHost> host = render_test::StartHeadlessHost(_application, 1280, 720);
    engine::Disposable pointer =
        host->OnInput.Subscribe([](const engine::InputEvent& event) { PointerInputState::Shared().Feed(event); });
    Load();
    GameInputScriptView view;
    ASSERT_TRUE(RunScript(host->PlayInputScript(
        engine::InputScript::Parse("wait 1\ntap-ui btnMap\nwait 1.5\ntap-ui story_chapter_1/buttons/pin_1\nwait 6\n"),
        view)));
    ASSERT_EQ(Game::Map()->Id(), ISLAND);
    EXPECT_FALSE(NightShown()) << "the island opens in daylight";

    const std::filesystem::path night = std::filesystem::temp_directory_path() / "story island night.png";
    ASSERT_TRUE(RunScript(host->PlayInputScript(
        engine::InputScript::Parse("drag 640 150 640 650 0.5\nwait 1\ndrag 640 150 640 650 0.5\nwait 2\nscreenshot " + night.string() + "\n"), view)));
    EXPECT_TRUE(NightShown()) << "the view's centre in the far corner";
    const render_test::Image image(night);
    ASSERT_TRUE(image.Loaded());
    const engine::Vector3 lamp = engine::Camera::Main()->WorldToScreenPoint({3.0f, 3.8f, 0.0f});
    const int lampX = static_cast<int>(lamp.x);
    const int lampY = 720 - static_cast<int>(lamp.y);
    ASSERT_TRUE(lampX > 0 && lampX < 1280 && lampY > 0 && lampY < 720) << "the lamp is in sight";
    EXPECT_GT(Brightness(image, lampX, lampY), Brightness(image, 100, 250) + 0.2f) << "the lamp's light cuts the dark";

    ASSERT_TRUE(RunScript(host->PlayInputScript(engine::InputScript::Parse("drag 640 650 640 100 0.5\nwait 2\n"), view)));
    EXPECT_FALSE(NightShown()) << "back in daylight the layer fades out";
}

} // namespace
