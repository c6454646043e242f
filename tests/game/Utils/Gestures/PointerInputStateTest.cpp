/*
 * Checks how mouse, wheel and touch events become the touches that a frame shows. Small builders
 * make the events, Play feeds them frame by frame and has Shown turn each frame's touches into a
 * text, and one table of cases compares those texts. The cases share one Input, which is reset
 * before each of them.
 */
#include "Utils/Gestures/PointerInputState.h"

#include "game/GameLoopFixture.h"

#include "engine/render/InputEvent.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

using engine::InputEventType;

constexpr int LEFT = 1;
constexpr int RIGHT = 3;

engine::InputEvent Mouse(InputEventType type, engine::Vector2 at, int button = LEFT)
{
    engine::InputEvent event;
    event.Type = type;
    event.Position = at;
    // A move belongs to no button, so the argument is dropped and 0 is sent for it.
    event.Button = type == InputEventType::MouseMove ? 0 : button;
    return event;
}

// Only the vertical part carries the turn: positive steps spread the pinch, negative ones close
// it. The position becomes the centre when a new pinch starts.
engine::InputEvent Wheel(engine::Vector2 at, float steps)
{
    engine::InputEvent event;
    event.Type = InputEventType::MouseWheel;
    event.Position = at;
    event.Delta = {0.0f, steps};
    return event;
}

// The id ties a later move or release to the finger that went down.
engine::InputEvent Finger(InputEventType type, engine::Vector2 at, std::int64_t id)
{
    engine::InputEvent event;
    event.Type = type;
    event.Position = at;
    event.FingerId = id;
    return event;
}

const char* PhaseName(TouchPhase phase)
{
    switch (phase) {
    case TouchPhase::Began: return "Began";
    case TouchPhase::Moved: return "Moved";
    case TouchPhase::Stationary: return "Stationary";
    case TouchPhase::Ended: return "Ended";
    }
    // Reached only by a value outside the four phases. With no default branch in the switch, a
    // compiler that warns about unhandled enumerators can point out a new one.
    return "?";
}

// The touches a frame shows, as "Phase x y" joined by " | ".
std::string Shown(const PointerInputState& input)
{
    std::string text;
    for (int i = 0; i < input.TouchCount(); ++i) {
        const Touch touch = input.GetTouch(i);
        // The longest texts here, such as " | Stationary 400.0 300.0" with 25 characters, fit
        // well; snprintf would cut a longer one short rather than overrun the buffer.
        char line[64];
        std::snprintf(line, sizeof line, "%s%s %.1f %.1f", i == 0 ? "" : " | ", PhaseName(touch.Phase),
            touch.Position.x, touch.Position.y);
        text += line;
    }
    // Each frame read also proves both ends of the index range, including frames with no touch,
    // where index 0 itself must throw.
    EXPECT_THROW(input.GetTouch(input.TouchCount()), std::out_of_range);
    EXPECT_THROW(input.GetTouch(-1), std::out_of_range);
    return text;
}

class PointerInputStateTest : public GameLoopFixture {
protected:
    // Feeds each frame's events in its input phase, as the engine host does, and
    // reads the touches in its update phase, as the map's camera does.
    std::vector<std::string> Play(const std::vector<std::vector<engine::InputEvent>>& frames)
    {
        std::size_t next = 0;
        std::vector<std::string> seen;
        auto feed = _application.AddHook(engine::FramePhase::Input, [&] {
            if (next < frames.size()) {
                for (const auto& event : frames[next]) {
                    Input.Feed(event);
                }
            }
            // Moves on for an empty entry too, so {} in a case means a frame that passes without
            // events.
            ++next;
        });
        auto read = _application.AddHook(engine::FramePhase::Update, [&] { seen.push_back(Shown(Input)); });
        Frames(static_cast<int>(frames.size()));
        // Both hooks refer to locals of this call, and the next case adds its own pair, so they
        // have to go before the return.
        feed.Dispose();
        read.Dispose();
        return seen;
    }

    PointerInputState Input;
};

TEST_F(PointerInputStateTest, TheLeftButtonIsAFingerAndTheWheelAPinchAboutThePointer)
{
    // The outer list of Frames has one entry per frame and the inner one that frame's events in
    // order. Expected has one text per frame, "" where no touch shows.
    struct Case {
        std::string Name;
        std::vector<std::vector<engine::InputEvent>> Frames;
        std::vector<std::string> Expected;
    };
    // The pinch puts two fingers 20 to each side of this point, at x 380 and 420. A step away
    // multiplies that by 1.2, giving 24 and so 376 and 424; two steps give 28.8 and so 371.2 and
    // 428.8. A step back divides by 1.2, giving about 16.7 and so 383.3 and 416.7.
    const engine::Vector2 at{400, 300};
    // A wheel step plays out over frames: Began at the starting spread, Moved to the new one, then
    // Ended unless another step arrives. A step during the pinch keeps the old centre, so the one
    // sent at {0, 0} still moves the fingers about x 400. The button has precedence: while it is
    // held the wheel does nothing, and a press replaces the pinch at once, with no Ended frame for
    // its fingers.
    const std::vector<Case> cases = {
        {"press, move, hold, release",
            {{Mouse(InputEventType::MouseDown, {100, 100})}, {Mouse(InputEventType::MouseMove, {130, 110})}, {},
                {Mouse(InputEventType::MouseUp, {140, 110})}, {}},
            {"Began 100.0 100.0", "Moved 130.0 110.0", "Stationary 130.0 110.0", "Ended 140.0 110.0", ""}},
        {"a click within one frame still shows both phases",
            {{Mouse(InputEventType::MouseDown, {50, 60}), Mouse(InputEventType::MouseUp, {50, 60})}, {}, {}},
            {"Began 50.0 60.0", "Ended 50.0 60.0", ""}},
        {"moves without the button and the right button make no finger",
            {{Mouse(InputEventType::MouseMove, {10, 10})}, {Mouse(InputEventType::MouseDown, {20, 20}, RIGHT)},
                {Mouse(InputEventType::MouseMove, {30, 30})}, {Mouse(InputEventType::MouseUp, {30, 30}, RIGHT)}},
            {"", "", "", ""}},
        {"a release with no press ends nothing", {{Mouse(InputEventType::MouseUp, {10, 10})}, {}}, {"", ""}},
        {"a touch and the mouse are two fingers in the order they went down",
            {{Finger(InputEventType::TouchDown, {200, 200}, 7)}, {Mouse(InputEventType::MouseDown, {300, 200})}},
            {"Began 200.0 200.0", "Stationary 200.0 200.0 | Began 300.0 200.0"}},
        {"a finger lifted in an earlier frame is passed over for the one still down",
            {{Finger(InputEventType::TouchDown, {200, 200}, 7), Finger(InputEventType::TouchDown, {300, 200}, 8)},
                {Finger(InputEventType::TouchUp, {210, 200}, 7)}, {}},
            {"Began 200.0 200.0 | Began 300.0 200.0", "Ended 210.0 200.0 | Stationary 300.0 200.0",
                "Stationary 300.0 200.0"}},
        {"a wheel step away spreads two fingers about the pointer by a fifth",
            {{Wheel(at, 1)}, {}, {}, {}},
            {"Began 380.0 300.0 | Began 420.0 300.0", "Moved 376.0 300.0 | Moved 424.0 300.0",
                "Ended 376.0 300.0 | Ended 424.0 300.0", ""}},
        {"a wheel step back closes them",
            {{Wheel(at, -1)}, {}, {}},
            {"Began 380.0 300.0 | Began 420.0 300.0", "Moved 383.3 300.0 | Moved 416.7 300.0",
                "Ended 383.3 300.0 | Ended 416.7 300.0"}},
        {"steps in one frame add up",
            {{Wheel(at, 1), Wheel(at, 1)}, {}},
            {"Began 380.0 300.0 | Began 420.0 300.0", "Moved 371.2 300.0 | Moved 428.8 300.0"}},
        {"a step while the pinch runs moves it on",
            {{Wheel(at, 1)}, {}, {Wheel({0, 0}, 1)}, {}, {}},
            {"Began 380.0 300.0 | Began 420.0 300.0", "Moved 376.0 300.0 | Moved 424.0 300.0",
                "Moved 371.2 300.0 | Moved 428.8 300.0", "Ended 371.2 300.0 | Ended 428.8 300.0", ""}},
        {"a step with no turn makes no pinch", {{Wheel(at, 0)}, {}}, {"", ""}},
        {"the wheel while the button is held leaves the finger alone",
            {{Mouse(InputEventType::MouseDown, {100, 100})}, {Wheel({100, 100}, 1)}, {}},
            {"Began 100.0 100.0", "Stationary 100.0 100.0", "Stationary 100.0 100.0"}},
        {"a press takes over from the wheel's pinch",
            {{Wheel(at, 1)}, {Mouse(InputEventType::MouseDown, {100, 100})}, {}},
            {"Began 380.0 300.0 | Began 420.0 300.0", "Began 100.0 100.0", "Stationary 100.0 100.0"}},
    };
    for (const Case& item : cases) {
        // Some cases stop with fingers still down, as the one with a touch and the mouse does;
        // without a new state they would show up in the next case.
        Input = PointerInputState{};
        EXPECT_EQ(Play(item.Frames), item.Expected) << item.Name;
    }
}

} // namespace
