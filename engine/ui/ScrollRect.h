#pragma once
// A viewport with a content rectangle that moves inside it, by dragging or in
// code. Movement is free, elastic (pulled back past the edges) or clamped to
// the edges; released with speed, the content glides on and slows by the
// deceleration rate (the share of speed left after one second), stepped each
// frame by the unscaled frame time. The normalised position runs per axis from
// 0 (left, bottom) to 1 (right, top); it is pushed to OnValueChanged in each
// frame in which the content, its bounds or the view changed (the first frame
// a content is seen counts as a change). A wheel step moves the content by
// the scroll sensitivity, in units per step.

#include "engine/core/Reactive.h"
#include "engine/core/Vector.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/RectTransform.h"

namespace engine {

class ScrollRect : public Component,
                   public IInitializePotentialDragHandler,
                   public IBeginDragHandler,
                   public IDragHandler,
                   public IEndDragHandler {
public:
    enum class MovementType { Unrestricted, Elastic, Clamped };

    RectTransform* Content() const { return _content.Get(); }
    void SetContent(RectTransform* content) { _content = content; }
    // The scroll rect's own rectangle when none is set.
    RectTransform& Viewport() const;
    void SetViewport(RectTransform* viewport) { _viewport = viewport; }
    bool Horizontal() const { return _horizontal; }
    void SetHorizontal(bool value) { _horizontal = value; }
    bool Vertical() const { return _vertical; }
    void SetVertical(bool value) { _vertical = value; }
    MovementType GetMovementType() const { return _movementType; }
    void SetMovementType(MovementType type) { _movementType = type; }
    // Seconds the elastic pull takes to bring the content back.
    float Elasticity() const { return _elasticity; }
    void SetElasticity(float seconds) { _elasticity = seconds; }
    bool Inertia() const { return _inertia; }
    void SetInertia(bool value) { _inertia = value; }
    float DecelerationRate() const { return _decelerationRate; }
    void SetDecelerationRate(float rate) { _decelerationRate = rate; }
    float ScrollSensitivity() const { return _scrollSensitivity; }
    void SetScrollSensitivity(float unitsPerStep) { _scrollSensitivity = unitsPerStep; }

    // Units per second.
    Vector2 Velocity() const { return _velocity; }
    void SetVelocity(Vector2 velocity) { _velocity = velocity; }
    void StopMovement() { _velocity = {}; }
    bool IsDragging() const { return _dragging; }

    Vector2 NormalizedPosition() const;
    void SetNormalizedPosition(Vector2 position);
    float HorizontalNormalizedPosition() const { return NormalizedPosition().x; }
    void SetHorizontalNormalizedPosition(float position) { SetNormalizedPositionOn(position, 0); }
    float VerticalNormalizedPosition() const { return NormalizedPosition().y; }
    void SetVerticalNormalizedPosition(float position) { SetNormalizedPositionOn(position, 1); }
    Subject<Vector2>& OnValueChanged() { return _onValueChanged; }

    // The content's anchored position; axes that do not scroll are kept.
    void SetContentAnchoredPosition(Vector2 position);
    // The content's and the viewport's rectangles in the viewport's space.
    engine::Rect ContentBounds() const;
    engine::Rect ViewBounds() const;

    void OnInitializePotentialDrag(PointerEventData& eventData) override;
    void OnBeginDrag(PointerEventData& eventData) override;
    void OnDrag(PointerEventData& eventData) override;
    void OnEndDrag(PointerEventData& eventData) override;
    // Wheel steps, y up: a step up shows what lies above. Ignored during a drag.
    void OnScroll(Vector2 wheelDelta);

protected:
    void LateUpdate() override;
    void OnDisable() override;
    // Where the content stood when the running drag began; the drag moves it from there.
    Vector2& ContentStartPosition() { return _contentStartPosition; }

private:
    void Move(float deltaTime);
    void SetNormalizedPositionOn(float position, int axis);
    // How far the content must move to be back inside the view after moving by `delta`.
    Vector2 CalculateOffset(Vector2 delta) const;
    void Glide(Vector2& position, Vector2 offset, float deltaTime);
    void ReportChanges();

    Handle<RectTransform> _content;
    Handle<RectTransform> _viewport;
    bool _horizontal = true;
    bool _vertical = true;
    MovementType _movementType = MovementType::Elastic;
    float _elasticity = 0.1f;
    bool _inertia = true;
    float _decelerationRate = 0.135f;
    float _scrollSensitivity = 1.0f;

    Vector2 _velocity;
    bool _dragging = false;
    Vector2 _pointerStartLocalCursor;
    Vector2 _contentStartPosition;
    Vector2 _previousPosition;
    engine::Rect _previousContentBounds;
    engine::Rect _previousViewBounds;
    Subject<Vector2> _onValueChanged;
};

} // namespace engine
