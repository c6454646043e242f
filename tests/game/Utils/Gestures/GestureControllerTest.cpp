/*
 * Feeds made-up mouse and touch events through a PointerInputState into a swipe recogniser and
 * checks which swipes come out, with their direction and length. Send only queues an event; a hook
 * on the input phase passes the queue on, so nothing takes effect until Frame runs. Listen has to
 * come before the gesture, since it is what fills Swipes. The last two tests look at the input
 * state itself, without a controller.
 */
#include "Utils/Gestures/GestureController.h"
#include "Utils/Gestures/PointerInputState.h"

#include "game/GameLoopFixture.h"

#include "engine/render/InputEvent.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace {

using Direction = GestureEventArgs::SwipeDirection;

// Input events are fed in the input phase of the next frame, as the engine host does.
class GestureControllerTest : public GameLoopFixture {
protected:
    GestureControllerTest()
        : _inputHook(_application.AddHook(engine::FramePhase::Input, [this] {
            for (const auto& event : _pending) {
                Input.Feed(event);
            }
            // Without this the same events would be fed again in each later frame.
            _pending.clear();
        }))
    {
    }

    void Send(engine::InputEventType type, engine::Vector2 position, std::int64_t finger = 0)
    {
        engine::InputEvent event;
        event.Type = type;
        event.Position = position;
        // Set on touches and moves as well; it has to be the primary button for a mouse press to
        // count.
        event.Button = 1;
        event.FingerId = finger;
        _pending.push_back(event);
    }

    // Press, move and release each get a frame of their own. The move already reaches the end
    // point, so the swipe's length is that of to - from.
    void Drag(engine::Vector2 from, engine::Vector2 to)
    {
        Send(engine::InputEventType::MouseDown, from);
        Frame();
        Send(engine::InputEventType::MouseMove, to);
        Frame();
        Send(engine::InputEventType::MouseUp, to);
        Frame();
    }

    void Listen(GestureController& controller)
    {
        controller.SwipeEvent.Add([this](const GestureEventArgs& args) { Swipes.push_back(args); });
    }

    // The controllers are locals of the tests and read this state while it is fed, so it has to
    // outlive them.
    PointerInputState Input;
    std::vector<GestureEventArgs> Swipes;

private:
    std::vector<engine::InputEvent> _pending;
    // Declared after _pending, so the callback is gone before the queue it reads is destroyed.
    engine::Disposable _inputHook;
};

TEST_F(GestureControllerTest, MouseDragsBecomeSwipesPastTheThreshold)
{
    // An empty Expected stands for no swipe. The threshold of 20 is exclusive: a move of 20 gives
    // nothing, 21 gives a swipe. A small sideways part is tolerated, as in {25, -5}, but {30, -30}
    // is long enough and still has no direction.
    struct Case {
        std::string Name;
        engine::Vector2 Move;
        std::optional<Direction> Expected;
    };
    // Screen y grows downwards: a negative y is a move up the screen.
    const std::vector<Case> cases = {
        {"right, a little up", {25, -5}, Direction::Right},
        {"left", {-40, 3}, Direction::Left},
        {"up", {2, -40}, Direction::Up},
        {"down", {-2, 40}, Direction::Down},
        {"short right", {15, 0}, std::nullopt},
        {"short up", {0, -15}, std::nullopt},
        {"exactly the threshold", {20, 0}, std::nullopt},
        {"just past the threshold", {21, 0}, Direction::Right},
        {"diagonal", {30, -30}, std::nullopt},
    };
    GestureController controller(20.0f, true, Input);
    Listen(controller);
    for (const Case& item : cases) {
        // One controller serves all the cases, so the swipe of the case before must not be counted
        // again.
        Swipes.clear();
        engine::Vector2 start(200, 200);
        Drag(start, start + item.Move);
        if (!item.Expected) {
            EXPECT_TRUE(Swipes.empty()) << item.Name;
            continue;
        }
        ASSERT_EQ(Swipes.size(), 1u) << item.Name;
        EXPECT_EQ(Swipes[0].Direction, *item.Expected) << item.Name;
        // The distance is the length of the whole move, not its part along the axis: {25, -5}
        // gives the root of 650, about 25.5.
        EXPECT_FLOAT_EQ(Swipes[0].Distance, item.Move.Magnitude()) << item.Name;
    }
}

TEST_F(GestureControllerTest, AReleaseWithoutAPressRaisesNothing)
{
    GestureController controller(20.0f, true, Input);
    Listen(controller);
    Frame();
    Send(engine::InputEventType::MouseUp, {300, 300});
    Frame();
    EXPECT_TRUE(Swipes.empty());
}

TEST_F(GestureControllerTest, TheFirstTouchSwipes)
{
    GestureController controller(20.0f, true, Input);
    Listen(controller);
    Send(engine::InputEventType::TouchDown, {100, 100}, 7);
    // Finger 8 later moves 300 up, far past the threshold, and would add a swipe of its own if it
    // were followed. Only the 60 down of finger 7 may show.
    Send(engine::InputEventType::TouchDown, {400, 400}, 8);
    Frame();
    Send(engine::InputEventType::TouchMove, {100, 160}, 7);
    Send(engine::InputEventType::TouchMove, {400, 100}, 8);
    Frame();
    Send(engine::InputEventType::TouchUp, {100, 160}, 7);
    Frame();
    ASSERT_EQ(Swipes.size(), 1u);
    EXPECT_EQ(Swipes[0].Direction, Direction::Down);
    EXPECT_FLOAT_EQ(Swipes[0].Distance, 60.0f);
}

TEST_F(GestureControllerTest, ATouchEndingInTheFrameItBeganStillSwipesFromItsStart)
{
    GestureController controller(20.0f, true, Input);
    Listen(controller);
    Send(engine::InputEventType::TouchDown, {100, 100}, 9);
    // Both events arrive in one input phase. That frame shows the touch as begun and its end comes
    // in the next, which is why the swipe is there only after the second Frame. Its length still
    // runs from {100, 100}.
    Send(engine::InputEventType::TouchUp, {40, 100}, 9);
    Frame();
    EXPECT_TRUE(Swipes.empty());
    Frame();
    ASSERT_EQ(Swipes.size(), 1u);
    EXPECT_EQ(Swipes[0].Direction, Direction::Left);
    EXPECT_FLOAT_EQ(Swipes[0].Distance, 60.0f);
}

TEST_F(GestureControllerTest, NothingAfterDispose)
{
    GestureController controller(20.0f, true, Input);
    Listen(controller);
    // Mouse and touch are both tried afterwards, each with a move that would otherwise be a swipe.
    controller.Dispose();
    Drag({100, 100}, {200, 100});
    Send(engine::InputEventType::TouchDown, {100, 100});
    Frame();
    Send(engine::InputEventType::TouchUp, {100, 300});
    Frame();
    EXPECT_TRUE(Swipes.empty());
}

TEST_F(GestureControllerTest, OnlyTheHandlersPresentAreCalled)
{
    GestureController controller(20.0f, true, Input);
    // Three equal drags: before there is a handler, with one, and after it is disposed. Only the
    // middle one is heard, and raising the event with no handler must do no harm.
    Drag({100, 100}, {200, 100});
    auto handler = controller.SwipeEvent.Subscribe([this](const GestureEventArgs& args) { Swipes.push_back(args); });
    Drag({100, 100}, {200, 100});
    handler.Dispose();
    Drag({100, 100}, {200, 100});
    EXPECT_EQ(Swipes.size(), 1u);
}

TEST_F(GestureControllerTest, TouchPhasesFollowTheFramesOfTheEvents)
{
    // The count is checked first because GetTouch(0) throws when there is no touch.
    auto phaseOfFirst = [this] { return Input.TouchCount() == 0 ? std::optional<TouchPhase>() : Input.GetTouch(0).Phase; };
    std::vector<std::optional<TouchPhase>> seen;
    // The update phase comes after the events are fed, so each frame adds one entry that reflects
    // its own events. The hook captures locals by reference and is declared after them, so it goes
    // first.
    auto watch = _application.AddHook(engine::FramePhase::Update, [&] { seen.push_back(phaseOfFirst()); });

    Send(engine::InputEventType::TouchDown, {10, 10}, 1);
    Frame();
    Send(engine::InputEventType::TouchMove, {20, 10}, 1);
    Frame();
    // A frame without events turns the held touch from Moved to Stationary.
    Frame();
    Send(engine::InputEventType::TouchUp, {30, 10}, 1);
    Frame();
    Frame();
    EXPECT_EQ(seen, (std::vector<std::optional<TouchPhase>>{TouchPhase::Began, TouchPhase::Moved,
                        TouchPhase::Stationary, TouchPhase::Ended, std::nullopt}));
    EXPECT_THROW(Input.GetTouch(0), std::out_of_range);
}

TEST_F(GestureControllerTest, OnlyThePrimaryButtonCounts)
{
    engine::InputEvent press;
    press.Type = engine::InputEventType::MouseDown;
    press.Button = 3;
    press.Position = {100, 100};
    // Fed directly, with no frame run. The press of button 3 is ignored as a press, yet its
    // position is taken over.
    Input.Feed(press);
    EXPECT_FALSE(Input.PrimaryButtonWentDown());
    EXPECT_EQ(Input.MousePosition(), engine::Vector2(100, 100));
}

} // namespace
