// The host hands key events to the keyboard state in the input phase: a key
// counts as gone down only in its own frame, stays held until released, and
// every key is let go when the window loses the focus.

#include "engine/core/Keyboard.h"
#include "engine/render/EngineHost.h"
#include "engine/render/RenderTestSupport.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

using engine::InputEventType;
using engine::Keyboard;

constexpr std::int32_t KEY_Z = 'z';

class HostKeyboardTest : public ::testing::Test {
protected:
    // The keyboard state is reached through static calls, so it outlives a single test. It is
    // cleared before the host starts and again after it is gone, or a key left held by one test
    // would still read as held in the next.
    void SetUp() override
    {
        render_test::UseDummyDevices();
        Keyboard::Clear();
        engine::EngineHostOptions options;
        options.Renderer = engine::RendererKind::Headless;
        options.Audio = engine::AudioKind::Null;
        _host = std::make_unique<engine::EngineHost>(_application, options);
    }

    void TearDown() override
    {
        _host.reset();
        Keyboard::Clear();
    }

    // The event only joins the screen's queue here. The keyboard state is checked after a Step, so
    // events pushed before the same Step arrive in the same frame.
    void Push(InputEventType type, std::int32_t key = 0)
    {
        engine::InputEvent event;
        event.Type = type;
        event.KeyCode = key;
        _host->Screen().PushEvent(event);
    }
    void Step() { _application.Step(1.0f / 60.0f); }

    engine::Application _application;
    std::unique_ptr<engine::EngineHost> _host;
};

TEST_F(HostKeyboardTest, AKeyGoesDownInItsFrameAndStaysHeldUntilReleased)
{
    Push(InputEventType::KeyDown, Keyboard::LeftControl);
    Push(InputEventType::KeyDown, KEY_Z);
    Step();
    EXPECT_TRUE(Keyboard::IsHeld(Keyboard::LeftControl));
    EXPECT_TRUE(Keyboard::WentDown(KEY_Z));

    // No event is pushed for this frame: its passing alone must end WentDown while the key stays
    // held.
    Step();
    EXPECT_TRUE(Keyboard::IsHeld(KEY_Z));
    EXPECT_FALSE(Keyboard::WentDown(KEY_Z)) << "only in the frame it went down";

    Push(InputEventType::KeyUp, KEY_Z);
    Step();
    EXPECT_FALSE(Keyboard::IsHeld(KEY_Z));
    EXPECT_TRUE(Keyboard::IsHeld(Keyboard::LeftControl));
}

TEST_F(HostKeyboardTest, ATapWithinOneFrameStillWentDownInIt)
{
    Push(InputEventType::KeyDown, KEY_Z);
    Push(InputEventType::KeyUp, KEY_Z);
    // Both events are taken in one frame, so the key is already up when the test looks. WentDown
    // therefore can't be worked out from the held state after the frame.
    Step();
    EXPECT_TRUE(Keyboard::WentDown(KEY_Z));
    EXPECT_FALSE(Keyboard::IsHeld(KEY_Z));
}

TEST_F(HostKeyboardTest, LosingTheFocusLetsEveryKeyGo)
{
    Push(InputEventType::KeyDown, Keyboard::LeftShift);
    Step();
    // No KeyUp follows for the shift key, so only the loss of focus can release it.
    Push(InputEventType::FocusLost);
    Step();
    EXPECT_FALSE(Keyboard::IsHeld(Keyboard::LeftShift));
}

} // namespace
