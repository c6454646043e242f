/*
 * Runs an application with a headless 800 by 600 host and checks what passes between the renderer
 * and the UI. Input pushed on the host's screen is handled during Step, and drawing happens in the
 * same frames. The renderer counts y from the top and the UI from the bottom, so points are
 * flipped on the way in and pictures on the way out.
 */
#include "engine/render/EngineHost.h"
#include "engine/render/RenderTestSupport.h"
#include "engine/ui/Button.h"
#include "engine/ui/UiDriver.h"
#include "engine/ui/UiTestSupport.h"

#include <gtest/gtest.h>

namespace {

class EngineHostTest : public ::testing::Test {
protected:
    // Scenes and resources are static, so they are cleared before and after each test.
    static void StartOver()
    {
        engine::SceneManager::Reset();
        engine::Resources::Clear();
    }

    void SetUp() override
    {
        render_test::UseDummyDevices();
        StartOver();
        engine::EngineHostOptions options;
        options.Renderer = engine::RendererKind::Headless;
        options.Audio = engine::AudioKind::Null;
        options.Width = 800;
        options.Height = 600;
        Host = std::make_unique<engine::EngineHost>(Application, options);
        // Created after StartOver, which would otherwise wipe it with the rest of the scene.
        engine::GameObject::Create("EventSystem").AddComponent<engine::EventSystem>();
    }

    void TearDown() override
    {
        // The host goes first, while the scene objects and the Application it refers to still
        // exist.
        Host.reset();
        StartOver();
    }

    // Takes a point counted from the top. Press and release are both queued before the single
    // Step, so a whole click falls into one frame.
    void Press(engine::Vector2 rendererPoint)
    {
        engine::InputEvent down;
        down.Type = engine::InputEventType::MouseDown;
        down.Position = rendererPoint;
        down.Button = 1;
        engine::InputEvent up = down;
        up.Type = engine::InputEventType::MouseUp;
        Host->Screen().PushEvent(down);
        Host->Screen().PushEvent(up);
        Application.Step(1.0f / 60.0f);
    }

    engine::Application Application;
    std::unique_ptr<engine::EngineHost> Host;
};

TEST_F(EngineHostTest, RendererInputReachesTheUiWithYFlipped)
{
    engine::GameObject& canvas = uitest::MakeCanvas("Canvas");
    uitest::RegisterTestWindow();
    engine::GameObject& window = engine::Resources::Load("Windows/TestWindow")->Instantiate(&canvas);
    int clicks = 0;
    // The handler holds a reference to the local clicks, so it is disposed before the test
    // returns.
    auto subscription = engine::UiDriver::Find<engine::Button>(window, "Panel/btnOk").OnClick().Subscribe(
        [&](const engine::Unit&) { ++clicks; });
    Application.Step(1.0f / 60.0f);

    // btnOk is centred at (300, 200) counted from the bottom: 400 from the top.
    Press({300, 200});
    EXPECT_EQ(clicks, 0);
    Press({300, 400});
    EXPECT_EQ(clicks, 1);
    subscription.Dispose();
}

TEST_F(EngineHostTest, DrawsTheUiAndOverlaysEachFrame)
{
    engine::GameObject& canvas = uitest::MakeCanvas("Canvas");
    // The 50 by 50 box covers y 475 to 525 from the bottom, which is 75 to 125 from the top in the
    // saved picture.
    uitest::MakeImage("Box", canvas, {100, 500}, {50, 50}, engine::Color(1, 0, 0));
    int overlays = 0;
    Host->OnDraw.Add([&](engine::Renderer&) { ++overlays; });
    Application.Step(1.0f / 60.0f);
    Application.Step(1.0f / 60.0f);
    EXPECT_EQ(overlays, 2);
    render_test::TempDir folder;
    ASSERT_TRUE(Host->Screen().SaveScreenshot(folder.Path() / "frame.png"));
    render_test::Image frame(folder.Path() / "frame.png");
    ASSERT_TRUE(frame.Loaded());
    // The box is centred 500 from the bottom: 100 from the top.
    EXPECT_EQ(frame.At(100, 100), engine::Color(1, 0, 0));
    // This is where the box would appear if the picture were not flipped.
    EXPECT_NE(frame.At(100, 500), engine::Color(1, 0, 0));
}

TEST_F(EngineHostTest, AQuitEventEndsTheLoop)
{
    engine::InputEvent quit;
    quit.Type = engine::InputEventType::Quit;
    Host->Screen().PushEvent(quit);
    int frames = 0;
    auto hook = Application.AddHook(engine::FramePhase::Update, [&] { ++frames; });
    // Asks for five frames, but the quit event stops the loop after the first. That frame still
    // runs its Update phase, so the count is 1 and not 0.
    Application.RunFrames(5);
    EXPECT_EQ(frames, 1);
    hook.Dispose();
}

} // namespace
