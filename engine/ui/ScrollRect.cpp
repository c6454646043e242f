/*
 * Scrolls a content rectangle behind a viewport by drag, wheel and glide, and reports when the
 * view of it changes. Bounds are compared in the viewport's space, and CalculateOffset gives the
 * shift that would close a gap at an edge. A drag places the content from where it started, while
 * Move, run by LateUpdate, learns the drag's velocity and glides or springs on after release.
 * Those paths write through SetContentAnchoredPosition, which holds an axis that does not scroll;
 * setting a normalized position moves the content directly instead.
 */
#include "engine/ui/ScrollRect.h"

#include "engine/core/Time.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/VectorAxis.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

// Gaps up to this size count as closed, so rounding does not keep the content moving.
constexpr float SettleEpsilon = 0.001f;

// How far a drag past the edge moves the content: less and less the further it goes.
float RubberDelta(float overStretching, float viewSize)
{
    if (viewSize <= 0) {
        return 0;
    }
    // Approaches the view size without reaching it: in a view of 100, a pull of 100 gives (1 - 1 /
    // 1.55) * 100, about 35.5.
    float magnitude = (1 - (1 / ((std::fabs(overStretching) * 0.55f / viewSize) + 1))) * viewSize;
    return overStretching < 0 ? -magnitude : magnitude;
}

// A critically damped spring towards the target.
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float deltaTime)
{
    smoothTime = std::max(0.0001f, smoothTime);
    float omega = 2 / smoothTime;
    float x = omega * deltaTime;
    float decay = 1 / (1 + x + 0.48f * x * x + 0.235f * x * x * x);
    float change = current - target;
    float temp = (velocity + omega * change) * deltaTime;
    velocity = (velocity - omega * temp) * decay;
    float output = target + (change + temp) * decay;
    // True once the step has reached or passed the target from either side; it then stops there
    // instead of swinging back.
    if ((target - current > 0) == (output > target)) {
        output = target;
        velocity = 0;
    }
    return output;
}

Rect FromMinMax(Vector2 low, Vector2 high)
{
    return {low.x, low.y, high.x - low.x, high.y - low.y};
}

} // namespace

RectTransform& ScrollRect::Viewport() const
{
    RectTransform* viewport = _viewport.Get();
    return viewport != nullptr ? *viewport : RectTransform::Ensure(GetGameObject());
}

Vector2 ScrollRect::NormalizedPosition() const
{
    Rect content = ContentBounds();
    Rect view = ViewBounds();
    Vector2 position;
    for (int axis = 0; axis < 2; ++axis) {
        float contentSize = AxisOf(content.Size(), axis);
        float viewSize = AxisOf(view.Size(), axis);
        float hidden = contentSize - viewSize;
        // The share of the hidden length lying below the view's low edge: content from -50 to 250
        // behind a view from 0 to 100 gives 50 / 200 = 0.25. With nothing hidden the division is
        // avoided and the result is 0 or 1.
        float share = hidden <= SettleEpsilon ? (AxisOf(view.Min(), axis) > AxisOf(content.Min(), axis) ? 1.0f : 0.0f)
                                              : (AxisOf(view.Min(), axis) - AxisOf(content.Min(), axis)) / hidden;
        SetAxisOf(position, axis, share);
    }
    return position;
}

void ScrollRect::SetNormalizedPosition(Vector2 position)
{
    SetNormalizedPositionOn(position.x, 0);
    SetNormalizedPositionOn(position.y, 1);
}

void ScrollRect::SetContentAnchoredPosition(Vector2 position)
{
    RectTransform* content = _content.Get();
    if (content == nullptr) {
        return;
    }
    Vector2 current = content->AnchoredPosition();
    if (!_horizontal) {
        position.x = current.x;
    }
    if (!_vertical) {
        position.y = current.y;
    }
    if (position != current) {
        content->SetAnchoredPosition(position);
    }
}

Rect ScrollRect::ContentBounds() const
{
    const RectTransform* content = _content.Get();
    if (content == nullptr) {
        return {};
    }
    const RectTransform& viewport = Viewport();
    // All four corners are measured because a rotated content can have its lowest or highest point
    // at any of them.
    auto corners = content->WorldCorners();
    Vector2 low = viewport.InverseTransformPoint(corners[0]).XY();
    Vector2 high = low;
    for (const Vector3& corner : corners) {
        Vector2 local = viewport.InverseTransformPoint(corner).XY();
        low = {std::min(low.x, local.x), std::min(low.y, local.y)};
        high = {std::max(high.x, local.x), std::max(high.y, local.y)};
    }
    // A content smaller than the view counts as the view's size, grown about its pivot.
    Rect view = ViewBounds();
    Vector2 centre = (low + high) / 2;
    Vector2 size = high - low;
    for (int axis = 0; axis < 2; ++axis) {
        float excess = AxisOf(view.Size(), axis) - AxisOf(size, axis);
        if (excess > 0) {
            // With pivot 0 the low edge stays put: content from 0 to 40 in a view of 100 has an
            // excess of 60, so its centre goes from 20 to 50 and it counts as 0 to 100.
            SetAxisOf(centre, axis, AxisOf(centre, axis) - excess * (AxisOf(content->Pivot(), axis) - 0.5f));
            SetAxisOf(size, axis, AxisOf(view.Size(), axis));
        }
    }
    return FromMinMax(centre - size / 2, centre + size / 2);
}

Rect ScrollRect::ViewBounds() const
{
    return Viewport().LocalRect();
}

void ScrollRect::OnInitializePotentialDrag(PointerEventData&)
{
    // Ends a glide left from an earlier drag. A content past its edge is still pulled back, since
    // Move also acts on the offset alone.
    _velocity = {};
}

void ScrollRect::OnBeginDrag(PointerEventData& eventData)
{
    RectTransform* content = _content.Get();
    if (!IsActiveAndEnabled() || content == nullptr) {
        return;
    }
    _pointerStartLocalCursor = Viewport().ScreenPointToLocalPoint(eventData.Position, eventData.PressEventCamera.Get());
    // OnDrag adds the whole cursor movement to this start rather than summing single steps, so the
    // rubber resistance does not build up from event to event.
    _contentStartPosition = content->AnchoredPosition();
    _dragging = true;
}

void ScrollRect::OnDrag(PointerEventData& eventData)
{
    RectTransform* content = _content.Get();
    if (!_dragging || !IsActiveAndEnabled() || content == nullptr) {
        return;
    }
    Vector2 cursor = Viewport().ScreenPointToLocalPoint(eventData.Position, eventData.PressEventCamera.Get());
    Vector2 position = _contentStartPosition + (cursor - _pointerStartLocalCursor);
    // The offset first brings the content back to the edge; an elastic view then lets part of the
    // pull through. Dragged 100 past the edge of a view of 100, the content ends about 35.5 past
    // it.
    Vector2 offset = CalculateOffset(position - content->AnchoredPosition());
    position += offset;
    if (_movementType == MovementType::Elastic) {
        Rect view = ViewBounds();
        position.x -= offset.x != 0 ? RubberDelta(offset.x, view.width) : 0;
        position.y -= offset.y != 0 ? RubberDelta(offset.y, view.height) : 0;
    }
    SetContentAnchoredPosition(position);
}

void ScrollRect::OnEndDrag(PointerEventData&)
{
    _dragging = false;
}

void ScrollRect::OnScroll(Vector2 wheelDelta)
{
    RectTransform* content = _content.Get();
    if (_dragging || !IsActiveAndEnabled() || content == nullptr) {
        return;
    }
    Canvas::ForceUpdateCanvases();
    // A single-axis view takes the wheel's main axis, whichever way it turned.
    if (_vertical && !_horizontal && std::fabs(wheelDelta.x) > std::fabs(wheelDelta.y)) {
        wheelDelta.y = wheelDelta.x;
    }
    if (_horizontal && !_vertical && std::fabs(wheelDelta.y) > std::fabs(wheelDelta.x)) {
        wheelDelta.x = wheelDelta.y;
    }
    // The content moves against the wheel along y: rolling up brings the top into view.
    Vector2 position = content->AnchoredPosition() + Vector2{wheelDelta.x, -wheelDelta.y} * _scrollSensitivity;
    // Only the clamped type is held here; an elastic content may be wheeled past its edge, and
    // Move springs it back.
    if (_movementType == MovementType::Clamped) {
        position += CalculateOffset(position - content->AnchoredPosition());
    }
    SetContentAnchoredPosition(position);
}

void ScrollRect::LateUpdate()
{
    // Unscaled time keeps the glide running while the game's time is slowed or stopped.
    Move(Time::UnscaledDeltaTime());
}

void ScrollRect::OnDisable()
{
    // Without this, a drag cut off by disabling would go on after enabling, as OnDrag checks only
    // this flag for a started drag.
    _dragging = false;
    _velocity = {};
}

void ScrollRect::Move(float deltaTime)
{
    RectTransform* content = _content.Get();
    if (content == nullptr) {
        return;
    }
    Canvas::ForceUpdateCanvases();
    // A view scaled to nothing (a panel growing in from zero) has no bounds to hold the content to.
    const Vector3 scale = Viewport().LossyScale();
    if (scale.x == 0 || scale.y == 0) {
        return;
    }
    Vector2 offset = CalculateOffset({});
    if (!_dragging && deltaTime > 0 && (offset != Vector2{} || _velocity != Vector2{})) {
        Vector2 position = content->AnchoredPosition();
        Glide(position, offset, deltaTime);
        if (_movementType == MovementType::Clamped) {
            // One frame's glide can carry the content past the edge, so the new place is checked
            // again before it is used.
            position += CalculateOffset(position - content->AnchoredPosition());
        }
        SetContentAnchoredPosition(position);
    }
    if (_dragging && _inertia && deltaTime > 0) {
        // The previous position is the one ReportChanges last stored, so this must run before the
        // call below overwrites it. The blend evens out jerky drags: a frame of 0.02 seconds takes
        // over 20 percent of the new velocity.
        Vector2 dragVelocity = (content->AnchoredPosition() - _previousPosition) / deltaTime;
        _velocity = Vector2::Lerp(_velocity, dragVelocity, std::min(deltaTime * 10, 1.0f));
    }
    ReportChanges();
}

void ScrollRect::SetNormalizedPositionOn(float position, int axis)
{
    RectTransform* content = _content.Get();
    if (content == nullptr) {
        return;
    }
    Canvas::ForceUpdateCanvases();
    Rect bounds = ContentBounds();
    Rect view = ViewBounds();
    float hidden = AxisOf(bounds.Size(), axis) - AxisOf(view.Size(), axis);
    // For 0.25 with 200 hidden and the view starting at 0, the content's low edge belongs at -50;
    // if it is at -20, the local position moves by -30. Content that fits has nothing hidden, so
    // any position puts it in the same place.
    float wantedMin = AxisOf(view.Min(), axis) - position * hidden;
    Vector3 local = content->LocalPosition();
    float current = axis == 0 ? local.x : local.y;
    float wanted = current + wantedMin - AxisOf(bounds.Min(), axis);
    if (std::fabs(current - wanted) > 0.01f) {
        (axis == 0 ? local.x : local.y) = wanted;
        content->SetLocalPosition(local);
        SetAxisOf(_velocity, axis, 0);
    }
}

Vector2 ScrollRect::CalculateOffset(Vector2 delta) const
{
    Vector2 offset;
    if (_movementType == MovementType::Unrestricted) {
        return offset;
    }
    Rect content = ContentBounds();
    Rect view = ViewBounds();
    for (int axis = 0; axis < 2; ++axis) {
        if (!(axis == 0 ? _horizontal : _vertical)) {
            continue;
        }
        float low = AxisOf(content.Min(), axis) + AxisOf(delta, axis);
        float high = AxisOf(content.Max(), axis) + AxisOf(delta, axis);
        float lowOffset = AxisOf(view.Min(), axis) - low;
        float highOffset = AxisOf(view.Max(), axis) - high;
        // Content counts as at least the view's size, so only one side can show a gap. For a view
        // from 0 to 100, content from 20 to 320 gives -20 and content from -250 to 50 gives 50.
        if (lowOffset < -SettleEpsilon) {
            SetAxisOf(offset, axis, lowOffset);
        } else if (highOffset > SettleEpsilon) {
            SetAxisOf(offset, axis, highOffset);
        }
    }
    return offset;
}

// Pulls back past the edges, or glides on and slows down.
void ScrollRect::Glide(Vector2& position, Vector2 offset, float deltaTime)
{
    for (int axis = 0; axis < 2; ++axis) {
        float speed = AxisOf(_velocity, axis);
        float place = AxisOf(position, axis);
        if (_movementType == MovementType::Elastic && AxisOf(offset, axis) != 0) {
            place = SmoothDamp(place, place + AxisOf(offset, axis), speed, _elasticity, deltaTime);
            // Speeds below one unit per second become zero; otherwise the decay would go on in
            // ever smaller steps and Move would never come to rest.
            speed = std::fabs(speed) < 1 ? 0 : speed;
        } else if (_inertia) {
            // The power makes the slowing independent of the frame rate: with a rate of 0.25, two
            // frames of half a second each halve the speed, as one full second quarters it.
            speed *= std::pow(_decelerationRate, deltaTime);
            speed = std::fabs(speed) < 1 ? 0 : speed;
            place += speed * deltaTime;
        } else {
            speed = 0;
        }
        SetAxisOf(_velocity, axis, speed);
        SetAxisOf(position, axis, place);
    }
}

void ScrollRect::ReportChanges()
{
    Rect content = ContentBounds();
    Rect view = ViewBounds();
    Vector2 position = _content ? _content->AnchoredPosition() : Vector2{};
    // A resized content or view is reported too, even if the content did not move.
    if (content == _previousContentBounds && view == _previousViewBounds && position == _previousPosition) {
        return;
    }
    // Stored before the push, so a handler that moves the content is compared against this state
    // and its move is reported on the next pass.
    _previousContentBounds = content;
    _previousViewBounds = view;
    _previousPosition = position;
    _onValueChanged.OnNext(NormalizedPosition());
}

} // namespace engine
