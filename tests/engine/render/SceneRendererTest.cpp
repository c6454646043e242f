#include "engine/render/RenderTestSupport.h"
#include "engine/render/Renderer.h"
#include "engine/render/SceneRenderer.h"
#include "engine/scene/Camera.h"
#include "engine/scene/SpriteRenderer.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/UiDriver.h"
#include "engine/ui/UiTestSupport.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace {

using engine::Color;
using engine::GameObject;
using render_test::Green;
using render_test::Red;

bool NearInColour(Color a, Color b)
{
    const auto close = [](float x, float y) { return std::abs(Color::ToByte(x) - Color::ToByte(y)) <= 2; };
    return close(a.r, b.r) && close(a.g, b.g) && close(a.b, b.b);
}

constexpr Color PanelBlue{0.2f, 0.3f, 0.8f};

class SceneRendererTest : public uitest::UiTest {
protected:
    void SetUp() override
    {
        render_test::UseDummyDevices();
        UiTest::SetUp();
        ASSERT_TRUE(render_test::WritePng(_pictures.Path() / "red.png", 4, 4, [](int, int) { return Red; }));
        Renderer = engine::CreateRenderer(engine::RendererKind::Headless, 800, 600, "test");
        ASSERT_NE(Renderer, nullptr);
        Renderer->SetPictureRoot(_pictures.Path());
    }

    void TearDown() override
    {
        Renderer.reset();
        UiTest::TearDown();
    }

    std::filesystem::path Shot() const { return _pictures.Path() / "frame.png"; }

    std::unique_ptr<engine::Renderer> Renderer;

private:
    render_test::TempDir _pictures;
};

TEST_F(SceneRendererTest, HeadlessFrameShowsTheSceneUnderTheWindow)
{
    GameObject& cameraObject = GameObject::Create("Camera");
    cameraObject.SetTag(engine::Camera::MainCameraTag);
    cameraObject.AddComponent<engine::Camera>().SetOrthographicSize(3);
    GameObject& crate = GameObject::Create("Crate");
    crate.GetTransform().SetPosition({-3, 0, 0});
    crate.AddComponent<engine::SpriteRenderer>().SetSprite(engine::Sprite{"red.png", {100, 100}});

    GameObject& canvas = uitest::MakeCanvas("Canvas");
    GameObject& window = OpenTestWindow(canvas);
    GameObject& view = uitest::MakeBox("View", canvas, {700, 500}, {100, 100});
    view.AddComponent<engine::RectMask2D>();
    uitest::MakeImage("Strip", view, {50, 50}, {200, 40}, Green);
    engine::UiDriver::Find<engine::Image>(window, "Panel/btnCancel").SetMaterial(engine::UiMaterial::Grey);

    engine::SceneRenderer scene(*Renderer);
    scene.DrawFrame(Color::Black());
    ASSERT_TRUE(Renderer->SaveScreenshot(Shot()));

    render_test::Image image(Shot());
    ASSERT_TRUE(image.Loaded());
    // Output rows grow downwards: the UI's y of 200 is row 400.
    EXPECT_TRUE(NearInColour(image.At(20, 20), Color::Black()));
    EXPECT_TRUE(NearInColour(image.At(100, 300), Red));
    EXPECT_TRUE(NearInColour(image.At(400, 250), PanelBlue));
    EXPECT_TRUE(NearInColour(image.At(300, 400), Color::White()));
    EXPECT_TRUE(NearInColour(image.At(500, 400), Color(0.55f, 0.55f, 0.55f)));
    EXPECT_TRUE(NearInColour(image.At(700, 100), Green));
    EXPECT_TRUE(NearInColour(image.At(760, 100), Color::Black()));
    auto title = image.InkBounds(PanelBlue, {210, 160, 380, 40});
    ASSERT_TRUE(title.has_value());
    EXPECT_NEAR(title->x + title->w / 2, 400, 4);
}

TEST_F(SceneRendererTest, TextsAreMeasuredWithTheRenderersFontWhileItLives)
{
    engine::Vector2 estimate = engine::Text::MeasureText("Level up!", 24, 0);
    {
        engine::SceneRenderer scene(*Renderer);
        EXPECT_EQ(engine::Text::MeasureText("Level up!", 24, 0), Renderer->MeasureText("Level up!", 24, 0));
    }
    EXPECT_EQ(engine::Text::MeasureText("Level up!", 24, 0), estimate);
}

} // namespace
