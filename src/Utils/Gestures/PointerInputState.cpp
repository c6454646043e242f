/*
 * Turns input events into state stamped with frame numbers, which readers compare with the current
 * frame. Feed first drops what has ended, then passes the event to the mouse, wheel or finger
 * handlers. The left button goes through the same finger list as real touches, while the wheel
 * keeps a separate pinch whose later frames are planned ahead. Nothing needs resetting between
 * frames, as old stamps simply stop matching.
 */
#include "Utils/Gestures/PointerInputState.h"

#include "engine/core/Time.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

PointerInputState& PointerInputState::Shared()
{
    static PointerInputState state;
    return state;
}

void PointerInputState::Feed(const engine::InputEvent& event)
{
    Forget();
    switch (event.Type) {
    case engine::InputEventType::MouseDown: MouseDown(event); return;
    case engine::InputEventType::MouseUp: MouseUp(event); return;
    case engine::InputEventType::MouseMove: MouseMoved(event); return;
    case engine::InputEventType::MouseWheel: Wheel(event); return;
    case engine::InputEventType::TouchDown: FingerDown(event.FingerId, event.Position); return;
    case engine::InputEventType::TouchMove: FingerMoved(event.FingerId, event.Position); return;
    case engine::InputEventType::TouchUp: FingerUp(event.FingerId, event.Position); return;
    default: return;
    }
}

// The fingers down, then the wheel's.
int PointerInputState::TouchCount() const { return FingerTouchCount() + (WheelPresent() ? 2 : 0); }

Touch PointerInputState::GetTouch(int index) const
{
    if (index >= 0) {
        const int frame = engine::Time::FrameCount();
        int left = index;
        for (const Finger& finger : _fingers) {
            // The index counts down only for fingers visible in this frame. What is left after the
            // loop picks one of the wheel's fingers: with no finger down, index 1 gives the
            // second.
            if (std::optional<Touch> touch = TouchOf(finger, frame); touch && left-- == 0) {
                return *touch;
            }
        }
        if (left < 2 && WheelPresent()) {
            return WheelTouch(left);
        }
    }
    throw std::out_of_range("[PointerInputState] No touch at this index");
}

bool PointerInputState::PrimaryButtonWentDown() const { return _buttonDownFrame == engine::Time::FrameCount(); }

bool PointerInputState::PrimaryButtonWentUp() const { return _buttonUpFrame == engine::Time::FrameCount(); }

bool PointerInputState::SecondaryButtonWentUp() const { return _secondaryUpFrame == engine::Time::FrameCount(); }

void PointerInputState::MouseDown(const engine::InputEvent& event)
{
    _mousePosition = event.Position;
    _secondaryHeld = _secondaryHeld || event.Button == SECONDARY_BUTTON;
    if (event.Button != PRIMARY_BUTTON) {
        return;
    }
    _buttonDownFrame = engine::Time::FrameCount();
    // A press takes over from a pinch the wheel left running.
    _wheel.reset();
    // A repeated press without a release adds no second mouse finger. One that has been lifted is
    // not found, so a quick second click gets its own.
    if (Find(MOUSE_FINGER) == nullptr) {
        FingerDown(MOUSE_FINGER, event.Position);
    }
}

void PointerInputState::MouseUp(const engine::InputEvent& event)
{
    _mousePosition = event.Position;
    if (event.Button == PRIMARY_BUTTON) {
        _buttonUpFrame = engine::Time::FrameCount();
        FingerUp(MOUSE_FINGER, event.Position);
    }
    if (event.Button == SECONDARY_BUTTON) {
        _secondaryHeld = false;
        _secondaryUpFrame = engine::Time::FrameCount();
    }
}

void PointerInputState::MouseMoved(const engine::InputEvent& event)
{
    _mousePosition = event.Position;
    // With the button up there is no mouse finger to find, and only the pointer position changes.
    FingerMoved(MOUSE_FINGER, event.Position);
}

// A turn while a finger is down would make a third finger of a pinch or a
// second one of a drag: it is left to the UI's scrolling.
void PointerInputState::Wheel(const engine::InputEvent& event)
{
    const int frame = engine::Time::FrameCount();
    // A finger still counts in the frame that shows its end, and while that end lies ahead.
    const auto heldFinger = [frame](const Finger& finger) { return finger.EndedFrame == NO_FRAME || finger.EndedFrame >= frame; };
    if (event.Delta.y == 0.0f || std::ranges::any_of(_fingers, heldFinger)) {
        return;
    }
    // One step up gives 1.2, taking 40 pixels to 48; one step down divides by 1.2, to about 33.
    const float spread = std::pow(WHEEL_STEP_SCALE, event.Delta.y);
    if (!WheelPresent()) {
        // A turn in frame 10 begins the pinch there, moves it in 11 and ends it in 12.
        _wheel = WheelPinch{event.Position, WHEEL_PINCH_DISTANCE, WHEEL_PINCH_DISTANCE * spread, frame, frame + 1, frame + 2};
        return;
    }
    // A turn before or in the moving frame only enlarges that move. A later one, in the frame due
    // to end the pinch, makes that frame a move and puts the end off by one.
    if (frame > _wheel->MovedFrame) {
        _wheel->SeenDistance = _wheel->Distance;
        _wheel->MovedFrame = frame;
    }
    _wheel->Distance *= spread;
    _wheel->EndedFrame = _wheel->MovedFrame + 1;
}

void PointerInputState::FingerDown(std::int64_t id, engine::Vector2 position)
{
    _fingers.push_back({id, position, position, engine::Time::FrameCount(), NO_FRAME, NO_FRAME});
}

void PointerInputState::FingerMoved(std::int64_t id, engine::Vector2 position)
{
    if (Finger* finger = Find(id)) {
        finger->Position = position;
        finger->MovedFrame = engine::Time::FrameCount();
    }
}

void PointerInputState::FingerUp(std::int64_t id, engine::Vector2 position)
{
    if (Finger* finger = Find(id)) {
        finger->EndPosition = position;
        // A finger that goes down and up in frame 10 gets its end in frame 11, so polling once a
        // frame sees both phases.
        finger->EndedFrame = std::max(engine::Time::FrameCount(), finger->BeganFrame + 1);
    }
}

PointerInputState::Finger* PointerInputState::Find(std::int64_t id)
{
    auto found = std::ranges::find_if(
        _fingers, [id](const Finger& finger) { return finger.Id == id && finger.EndedFrame == NO_FRAME; });
    // Points into the vector, so it must not be kept past the next added or erased finger.
    return found == _fingers.end() ? nullptr : &*found;
}

void PointerInputState::Forget()
{
    int frame = engine::Time::FrameCount();
    std::erase_if(_fingers, [frame](const Finger& finger) {
        return finger.EndedFrame != NO_FRAME && finger.EndedFrame < frame;
    });
    if (!WheelPresent()) {
        _wheel.reset();
    }
}

bool PointerInputState::WheelPresent() const
{
    // The end frame itself is included, so that readers see the Ended phase.
    return _wheel && _wheel->EndedFrame >= engine::Time::FrameCount();
}

std::optional<Touch> PointerInputState::TouchOf(const Finger& finger, int frame)
{
    // The end is tested first, so it wins over a move in the same frame. An end that lies ahead
    // falls through and the finger still shows as down.
    if (finger.EndedFrame == frame) {
        return Touch{TouchPhase::Ended, finger.EndPosition};
    }
    if (finger.EndedFrame != NO_FRAME && finger.EndedFrame < frame) {
        return std::nullopt;
    }
    TouchPhase phase = TouchPhase::Stationary;
    // Began wins over Moved: a finger that lands and moves in one frame shows Began at its newest
    // position.
    if (finger.BeganFrame == frame) {
        phase = TouchPhase::Began;
    } else if (finger.MovedFrame == frame) {
        phase = TouchPhase::Moved;
    }
    return Touch{phase, finger.Position};
}

int PointerInputState::FingerTouchCount() const
{
    const int frame = engine::Time::FrameCount();
    // Counts by the same test GetTouch uses, so each index below the count finds a touch.
    return static_cast<int>(std::ranges::count_if(_fingers, [frame](const Finger& finger) { return TouchOf(finger, frame).has_value(); }));
}

Touch PointerInputState::WheelTouch(int which) const
{
    const int frame = engine::Time::FrameCount();
    TouchPhase phase = TouchPhase::Stationary;
    if (frame == _wheel->BeganFrame) {
        phase = TouchPhase::Began;
    } else if (frame == _wheel->EndedFrame) {
        phase = TouchPhase::Ended;
    } else if (frame == _wheel->MovedFrame) {
        phase = TouchPhase::Moved;
    }
    // After one step up the fingers stand 20 pixels either side of the centre in the first frame,
    // and 24 from the moving frame on.
    const float distance = frame < _wheel->MovedFrame ? _wheel->SeenDistance : _wheel->Distance;
    const engine::Vector2 half{distance / 2.0f, 0.0f};
    return {phase, which == 0 ? _wheel->Centre - half : _wheel->Centre + half};
}
