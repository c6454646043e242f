#pragma once
// Turns a horizontal drag over one content panel into a step to the next or
// the previous item. The panel follows the finger with an elastic damping and
// fades as it goes; released beyond the threshold in an allowed direction it
// flies out, the owner swaps its contents, and it comes back in from the other
// side; otherwise it springs back. Dragging to the left asks for the next item.

#include "engine/core/Sequence.h"
#include "engine/core/Tween.h"
#include "engine/core/Vector.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "engine/ui/EventHandlers.h"

#include <functional>

namespace engine {
class CanvasGroup;
class RectTransform;
} // namespace engine

class SingleSwiper : public engine::Component,
                     public engine::IBeginDragHandler,
                     public engine::IDragHandler,
                     public engine::IEndDragHandler {
public:
    static constexpr float ANIMATION_RETURN_TIME = 0.25f;
    static constexpr float ANIMATION_LEAVE_TIME = 0.25f;
    static constexpr float ANIMATION_APPEAR_NEXT_TIME = 0.5f;

    // Unset predicates allow the swipe; unset callbacks do nothing.
    std::function<bool()> CanSwipeToLeft;
    std::function<bool()> CanSwipeToRight;
    std::function<void()> OnSwipeToLeft;
    std::function<void()> OnSwipeToRight;

    // The layout may set these instead; the rest position is read again.
    void Setup(engine::RectTransform* content, engine::CanvasGroup* canvasGroup, float sensivity, float elastic);
    // The panel's anchored position now becomes its rest position.
    void CheckStartPosition();
    // The elastic damping: x^e above 0, -(-x)^e otherwise.
    virtual float DistanceCalculate(float x) const;

    bool IsDragging() const { return _isDragging; }
    bool IsAnimationInProgress() const;
    // The release threshold in screen pixels: (1 - sensitivity) x screen width.
    virtual float ScaledDistanceToStart() const;

    void OnBeginDrag(engine::PointerEventData& eventData) override;
    void OnDrag(engine::PointerEventData& eventData) override;
    void OnEndDrag(engine::PointerEventData& eventData) override;

protected:
    void Start() override;
    void OnDisable() override;
    void OnDestroy() override;

    // The hooks where an older variant of the widget differs.
    virtual bool CanFollowDrag() const { return !IsAnimationInProgress(); }
    // Whether a release `distance` pixels from the press pages towards that side.
    virtual bool AcceptsRelease(bool toLeft, float distance) const;
    virtual engine::Tween TweenToExit(bool toLeft);
    virtual void PlaceForEntry(bool toLeft);
    // The owner's answer for that side; an unset predicate allows it.
    bool SwipeAllowed(bool toLeft) const;

    // The panel and its group alpha, without reading the rest position.
    void SetContent(engine::RectTransform* content, engine::CanvasGroup* canvasGroup);
    void SetContentPosition(engine::Vector2 position);
    engine::Tween TweenPosition(engine::Vector2 end, float duration);

private:
    void MoveToSide(bool toLeft);
    void FailBack();
    void KillTweens();
    void SetContentX(float x);
    float ContentX() const;
    engine::Tween TweenX(float end, float duration);
    // The damped half screen width towards that side.
    float SideX(bool left) const;
    engine::Tween TweenAlpha(float end, float duration);

    engine::Handle<engine::RectTransform> _content;
    engine::Handle<engine::CanvasGroup> _contentCanvasGroup;
    float _sensitivity = 0.0f;
    float _elastic = 0.7f;
    engine::Vector2 _startPosition;
    engine::Tween _moveTween;
    engine::Tween _alphaTween;
    engine::Sequence _nextTween;
    bool _isDragging = false;
};
