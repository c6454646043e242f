// The platform's word on the application itself (focus, background, memory)
// and the render settings, from SDL through the renderer and the host.

#include "engine/render/ApplicationEvents.h"
#include "engine/render/EngineHost.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/RenderTestSupport.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using engine::InputEvent;
using engine::InputEventType;

// SDL puts the kind of window event in a second field, window.event, under the common type
// SDL_WINDOWEVENT. Everything else stays zero, including the window id.
SDL_Event WindowEvent(SDL_WindowEventID id)
{
    SDL_Event event{};
    event.type = SDL_WINDOWEVENT;
    event.window.event = static_cast<Uint8>(id);
    return event;
}

// For events that are told by their type alone and carry no further data.
SDL_Event AppEvent(Uint32 type)
{
    SDL_Event event{};
    event.type = type;
    return event;
}

// Owns a real SDL window on the dummy driver, so SDL events can be pushed into SDL's queue and
// read back through the renderer.
class WindowEventsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Has to come before the renderer is created, since SDL picks its driver when video
        // starts.
        render_test::UseDummyDevices();
        engine::RenderSettings::Reset();
        _window = engine::CreateRenderer(engine::RendererKind::Sdl, 200, 150, "test");
        // The skip returns from SetUp and keeps the test body from running, so the tests may use
        // _window without a null check. TearDown still runs.
        if (!_window) {
            GTEST_SKIP() << "no SDL video driver";
        }
        // Empties the queue of events that came with opening the window; otherwise they would be
        // counted among the pushed ones.
        while (_window->PollEvent()) {
        }
    }

    // The settings are static and would carry over into the next test.
    void TearDown() override { engine::RenderSettings::Reset(); }

    std::unique_ptr<engine::Renderer> _window;
};

TEST_F(WindowEventsTest, FocusBackgroundAndMemoryBecomeInputEvents)
{
    struct Case {
        SDL_Event Sdl;
        InputEventType Expected;
    };
    // Desktop and mobile events meet here: minimizing and entering the background both give
    // Paused, and their opposites both give Resumed.
    const std::vector<Case> cases = {
        {WindowEvent(SDL_WINDOWEVENT_FOCUS_LOST), InputEventType::FocusLost},
        {WindowEvent(SDL_WINDOWEVENT_FOCUS_GAINED), InputEventType::FocusGained},
        {WindowEvent(SDL_WINDOWEVENT_MINIMIZED), InputEventType::Paused},
        {WindowEvent(SDL_WINDOWEVENT_RESTORED), InputEventType::Resumed},
        {AppEvent(SDL_APP_WILLENTERBACKGROUND), InputEventType::Paused},
        {AppEvent(SDL_APP_DIDENTERFOREGROUND), InputEventType::Resumed},
        {AppEvent(SDL_APP_LOWMEMORY), InputEventType::LowMemory},
    };
    for (const auto& item : cases) {
        // SDL_PushEvent takes a non-const pointer, and the cases are const. It returns 1 when the
        // event was queued, 0 when a filter dropped it and a negative number on error.
        SDL_Event copy = item.Sdl;
        ASSERT_EQ(SDL_PushEvent(&copy), 1) << SDL_GetError();
    }
    std::vector<InputEventType> seen;
    while (auto event = _window->PollEvent()) {
        seen.push_back(event->Type);
    }
    // Fatal on purpose of the loop below, which indexes seen by the positions of cases.
    ASSERT_EQ(seen.size(), cases.size());
    for (std::size_t i = 0; i < cases.size(); ++i) {
        EXPECT_EQ(seen[i], cases[i].Expected) << "case " << i;
    }
}

TEST_F(WindowEventsTest, NeverSleepTurnsTheScreenSaverOffAndBack)
{
    engine::RenderSettings awake;
    awake.SleepTimeout = engine::RenderSettings::NeverSleep;
    _window->ApplySettings(awake);
    EXPECT_FALSE(SDL_IsScreenSaverEnabled());

    // Default settings must switch the screen saver on again, not just leave it as it was.
    _window->ApplySettings(engine::RenderSettings{});
    EXPECT_TRUE(SDL_IsScreenSaverEnabled());
}

// Runs a headless host and writes each application event it raises into _heard as a word, so one
// comparison checks both content and order.
class HostApplicationEventsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        render_test::UseDummyDevices();
        engine::EngineHostOptions options;
        options.Renderer = engine::RendererKind::Headless;
        options.Audio = engine::AudioKind::Null;
        _host = std::make_unique<engine::EngineHost>(_application, options);
        _subscriptions.push_back(engine::ApplicationEvents::Focus.Subscribe(
            [this](bool focus) { _heard.push_back(focus ? "focus" : "unfocus"); }));
        _subscriptions.push_back(engine::ApplicationEvents::Pause.Subscribe(
            [this](bool pause) { _heard.push_back(pause ? "pause" : "resume"); }));
        _subscriptions.push_back(engine::ApplicationEvents::LowMemory.Subscribe([this] { _heard.push_back("memory"); }));
    }

    // The events are static and the handlers capture this, so they must be disposed before the
    // fixture goes. The host goes next, while the application it was built on still exists.
    void TearDown() override
    {
        for (auto& subscription : _subscriptions) {
            subscription.Dispose();
        }
        _host.reset();
    }

    // Only queues the event on the host's screen; handlers hear of it in the next Step.
    void Push(InputEventType type)
    {
        InputEvent event;
        event.Type = type;
        _host->Screen().PushEvent(event);
    }

    engine::Application _application;
    std::unique_ptr<engine::EngineHost> _host;
    std::vector<engine::Disposable> _subscriptions;
    std::vector<std::string> _heard;
};

TEST_F(HostApplicationEventsTest, TheHostRaisesThemInTheInputPhaseInOrder)
{
    Push(InputEventType::FocusLost);
    Push(InputEventType::Paused);
    // A mouse press between the others must leave no word in _heard and must not disturb the
    // order.
    Push(InputEventType::MouseDown);
    Push(InputEventType::Resumed);
    Push(InputEventType::FocusGained);
    Push(InputEventType::LowMemory);
    // Nothing is raised at the moment of pushing.
    EXPECT_TRUE(_heard.empty());

    _application.Step(1.0f / 60.0f);
    EXPECT_EQ(_heard, (std::vector<std::string>{"unfocus", "pause", "resume", "focus", "memory"}));
}

TEST(HostRenderSettingsTest, ChangedSettingsReachTheWindowUntilTheHostGoes)
{
    render_test::UseDummyDevices();
    engine::RenderSettings::Reset();
    engine::Application application;
    engine::EngineHostOptions options;
    options.Renderer = engine::RendererKind::Sdl;
    options.Audio = engine::AudioKind::Null;
    std::unique_ptr<engine::EngineHost> host;
    // The host reports a missing video driver by throwing, where CreateRenderer returns null.
    try {
        host = std::make_unique<engine::EngineHost>(application, options);
    } catch (const std::runtime_error&) {
        GTEST_SKIP() << "no SDL video driver";
    }
    engine::RenderSettings awake;
    awake.SleepTimeout = engine::RenderSettings::NeverSleep;
    // Goes through the static settings and not the window, so the screen saver changes only if the
    // host passes the change on.
    engine::RenderSettings::Apply(awake);
    EXPECT_FALSE(SDL_IsScreenSaverEnabled());
    engine::RenderSettings::Apply(engine::RenderSettings{});
    EXPECT_TRUE(SDL_IsScreenSaverEnabled());

    // A handler left behind would be called by a later Apply after its host is gone.
    host.reset();
    EXPECT_FALSE(engine::RenderSettings::Changed.HasHandlers());
}

} // namespace
