/*
 * Turns a press and its release into at most one swipe event. Each frame CheckFrame reads either
 * the touches or, when there are none, the mouse; both paths store the start of the press and hand
 * the release to EndSwipe, which picks the direction.
 */
#include "Utils/Gestures/GestureController.h"

#include "Utils/Utils.h"

#include <cmath>

GestureController::GestureController(float threshold, bool gestureEndOnly, const IPointerInput& input)
    : Threshold(threshold), GestureEndOnly(gestureEndOnly), _input(input)
{
    // The callback holds this object's address, so the subscription must end before the object
    // does; the destructor sees to that.
    _observable = Utils::ForEachFrame([this] { CheckFrame(); });
}

GestureController::~GestureController() { Dispose(); }

void GestureController::Dispose() { _observable.Dispose(); }

void GestureController::CheckFrame()
{
    if (_input.TouchCount() > 0) {
        CheckTouch();
    } else {
        CheckMouse();
    }
}

void GestureController::CheckTouch()
{
    Touch touch = _input.GetTouch(0);
    if (touch.Phase == TouchPhase::Began) {
        _swipeStart = touch.Position;
    } else if (touch.Phase == TouchPhase::Ended) {
        EndSwipe(touch.Position);
    }
}

void GestureController::CheckMouse()
{
    if (_input.PrimaryButtonWentDown()) {
        // A release counts only while a start is stored, so one whose press was not seen, or was
        // already used, raises nothing.
        _swipeStart = _input.MousePosition();
    } else if (_input.PrimaryButtonWentUp() && _swipeStart.SqrMagnitude() >= UNSET_EPSILON) {
        EndSwipe(_input.MousePosition());
    }
}

void GestureController::EndSwipe(engine::Vector2 end)
{
    // Screen y grows downwards here, so a positive dy is a move down the screen.
    float dy = end.y - _swipeStart.y;
    // Taken the other way round from dy, so a positive dx is a move to the left.
    float dx = _swipeStart.x - end.x;
    float distance = std::sqrt(dx * dx + dy * dy);
    _swipeStart = {};
    // The longer axis wins and must exceed the threshold; equal axes raise nothing. From (300,
    // 100) to (200, 130), dx is 100 and dy is 30: a left swipe of about 104 pixels.
    if (std::abs(dy) > Threshold && std::abs(dy) > std::abs(dx)) {
        SwipeEvent.Invoke({dy > 0 ? GestureEventArgs::SwipeDirection::Down : GestureEventArgs::SwipeDirection::Up,
            distance});
    } else if (std::abs(dy) < std::abs(dx) && std::abs(dx) > Threshold) {
        SwipeEvent.Invoke({dx > 0 ? GestureEventArgs::SwipeDirection::Left : GestureEventArgs::SwipeDirection::Right,
            distance});
    }
}
