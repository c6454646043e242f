#include "Utils/Gestures/PointerInputState.h"

#include "engine/core/Time.h"

#include <algorithm>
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
    case engine::InputEventType::MouseDown:
        _mousePosition = event.Position;
        if (event.Button == PRIMARY_BUTTON) {
            _buttonDownFrame = engine::Time::FrameCount();
        }
        _secondaryHeld = _secondaryHeld || event.Button == SECONDARY_BUTTON;
        return;
    case engine::InputEventType::MouseUp:
        _mousePosition = event.Position;
        if (event.Button == PRIMARY_BUTTON) {
            _buttonUpFrame = engine::Time::FrameCount();
        }
        if (event.Button == SECONDARY_BUTTON) {
            _secondaryHeld = false;
            _secondaryUpFrame = engine::Time::FrameCount();
        }
        return;
    case engine::InputEventType::MouseMove: _mousePosition = event.Position; return;
    case engine::InputEventType::TouchDown: FingerDown(event); return;
    case engine::InputEventType::TouchMove: FingerMoved(event); return;
    case engine::InputEventType::TouchUp: FingerUp(event); return;
    default: return;
    }
}

int PointerInputState::TouchCount() const { return static_cast<int>(Present().size()); }

Touch PointerInputState::GetTouch(int index) const
{
    std::vector<const Finger*> present = Present();
    if (index < 0 || index >= static_cast<int>(present.size())) {
        throw std::out_of_range("[PointerInputState] No touch at this index");
    }
    const Finger& finger = *present[static_cast<std::size_t>(index)];
    int frame = engine::Time::FrameCount();
    if (finger.EndedFrame == frame) {
        return {TouchPhase::Ended, finger.EndPosition};
    }
    TouchPhase phase = TouchPhase::Stationary;
    if (finger.BeganFrame == frame) {
        phase = TouchPhase::Began;
    } else if (finger.MovedFrame == frame) {
        phase = TouchPhase::Moved;
    }
    return {phase, finger.Position};
}

bool PointerInputState::PrimaryButtonWentDown() const { return _buttonDownFrame == engine::Time::FrameCount(); }

bool PointerInputState::PrimaryButtonWentUp() const { return _buttonUpFrame == engine::Time::FrameCount(); }

bool PointerInputState::SecondaryButtonWentUp() const { return _secondaryUpFrame == engine::Time::FrameCount(); }

void PointerInputState::FingerDown(const engine::InputEvent& event)
{
    _fingers.push_back({event.FingerId, event.Position, event.Position, engine::Time::FrameCount(), NO_FRAME, NO_FRAME});
}

void PointerInputState::FingerMoved(const engine::InputEvent& event)
{
    if (Finger* finger = Find(event.FingerId)) {
        finger->Position = event.Position;
        finger->MovedFrame = engine::Time::FrameCount();
    }
}

void PointerInputState::FingerUp(const engine::InputEvent& event)
{
    if (Finger* finger = Find(event.FingerId)) {
        finger->EndPosition = event.Position;
        finger->EndedFrame = std::max(engine::Time::FrameCount(), finger->BeganFrame + 1);
    }
}

PointerInputState::Finger* PointerInputState::Find(std::int64_t id)
{
    auto found = std::ranges::find_if(
        _fingers, [id](const Finger& finger) { return finger.Id == id && finger.EndedFrame == NO_FRAME; });
    return found == _fingers.end() ? nullptr : &*found;
}

void PointerInputState::Forget()
{
    int frame = engine::Time::FrameCount();
    std::erase_if(_fingers, [frame](const Finger& finger) {
        return finger.EndedFrame != NO_FRAME && finger.EndedFrame < frame;
    });
}

std::vector<const PointerInputState::Finger*> PointerInputState::Present() const
{
    int frame = engine::Time::FrameCount();
    std::vector<const Finger*> present;
    for (const Finger& finger : _fingers) {
        if (finger.EndedFrame == NO_FRAME || finger.EndedFrame >= frame) {
            present.push_back(&finger);
        }
    }
    return present;
}
