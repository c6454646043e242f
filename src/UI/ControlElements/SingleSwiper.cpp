/*
 * Runs one gesture at a time: OnBeginDrag takes it up, OnDrag moves and fades the panel, and
 * OnEndDrag hands over to MoveToSide or FailBack. Those two share three tween members, which
 * IsAnimationInProgress reads to keep new drags out until the panel is back. The virtual hooks
 * decide when a release counts and how the panel leaves and enters, while the sequence of steps
 * stays in MoveToSide.
 */
#include "UI/ControlElements/SingleSwiper.h"

#include "engine/core/Easing.h"
#include "engine/core/Screen.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/RectTransform.h"

#include <algorithm>
#include <cmath>

namespace {

float SwiperDragDistance(const engine::PointerEventData& eventData)
{
    return eventData.Position.x - eventData.PressPosition.x;
}

} // namespace

bool SingleSwiper::SwipeAllowed(bool toLeft) const
{
    const std::function<bool()>& predicate = toLeft ? CanSwipeToLeft : CanSwipeToRight;
    return !predicate || predicate();
}

void SingleSwiper::Setup(engine::RectTransform* content, engine::CanvasGroup* canvasGroup, float sensivity, float elastic)
{
    SetContent(content, canvasGroup);
    _sensitivity = sensivity;
    _elastic = elastic;
    // Must follow SetContent, since the rest position is read from the new panel.
    CheckStartPosition();
}

void SingleSwiper::SetContent(engine::RectTransform* content, engine::CanvasGroup* canvasGroup)
{
    _content = content;
    _contentCanvasGroup = canvasGroup;
}

void SingleSwiper::CheckStartPosition()
{
    if (_content) {
        _startPosition = _content->AnchoredPosition();
    }
}

float SingleSwiper::DistanceCalculate(float x) const
{
    // std::pow gives NaN for a negative base with a fractional exponent, so the sign is handled
    // apart. At an elastic of 0.7, 100 becomes about 25.1 and -100 about -25.1.
    return x > 0 ? std::pow(x, _elastic) : -std::pow(-x, _elastic);
}

bool SingleSwiper::IsAnimationInProgress() const
{
    return _moveTween.IsPlaying() || _alphaTween.IsPlaying() || _nextTween.IsPlaying();
}

float SingleSwiper::ScaledDistanceToStart() const
{
    // A sensitivity of 0.8 on a screen 1000 pixels wide gives 200; the default of 0 gives the full
    // width.
    return (1.0f - _sensitivity) * static_cast<float>(engine::Screen::Width());
}

void SingleSwiper::OnBeginDrag(engine::PointerEventData&)
{
    // A drag begun during an animation is not taken up later: the whole gesture is ignored, even
    // if the animation ends halfway through it.
    if (!IsAnimationInProgress()) {
        _isDragging = true;
    }
}

void SingleSwiper::OnDrag(engine::PointerEventData& eventData)
{
    if (!_isDragging || !CanFollowDrag()) {
        return;
    }
    const float distance = SwiperDragDistance(eventData);
    SetContentX(DistanceCalculate(distance));
    const float threshold = std::abs(ScaledDistanceToStart());
    if (threshold != 0 && _contentCanvasGroup) {
        // Fades by the undamped distance: at a threshold of 200, 25 pixels give 0.75, and from 50
        // on the alpha stays at 0.5. The check above also keeps a zero threshold out of the
        // division.
        _contentCanvasGroup->SetAlpha(std::clamp(1.0f - 2.0f * std::abs(distance) / threshold, 0.5f, 1.0f));
    }
}

void SingleSwiper::OnEndDrag(engine::PointerEventData& eventData)
{
    if (!_isDragging || IsAnimationInProgress()) {
        return;
    }
    _isDragging = false;
    const float distance = SwiperDragDistance(eventData);
    const bool toLeft = distance < 0;
    if (AcceptsRelease(toLeft, distance)) {
        MoveToSide(toLeft);
    } else {
        FailBack();
    }
}

bool SingleSwiper::AcceptsRelease(bool toLeft, float distance) const
{
    // The owner is asked on every release, also on short ones.
    const bool allowed = SwipeAllowed(toLeft);
    // Strictly beyond: a release at exactly the threshold springs back.
    return allowed && std::abs(distance) > std::abs(ScaledDistanceToStart());
}

void SingleSwiper::Start() { CheckStartPosition(); }

void SingleSwiper::OnDisable() { KillTweens(); }

void SingleSwiper::OnDestroy() { KillTweens(); }

// As the half width is damped, the panel travels far less than half a screen: 500 at an elastic of
// 0.7 gives about 77.5. It is the fade to alpha 0 that hides it, not the distance.
float SingleSwiper::SideX(bool left) const
{
    const int width = engine::Screen::Width();
    // The halving is on whole pixels, as the screen width is.
    return DistanceCalculate(static_cast<float>((left ? -width : width) / 2));
}

engine::Tween SingleSwiper::TweenToExit(bool toLeft) { return TweenX(SideX(toLeft), ANIMATION_LEAVE_TIME); }

void SingleSwiper::PlaceForEntry(bool toLeft) { SetContentX(SideX(!toLeft)); }

void SingleSwiper::MoveToSide(bool toLeft)
{
    KillTweens();
    _moveTween = TweenToExit(toLeft);
    _alphaTween = TweenAlpha(0.0f, ANIMATION_LEAVE_TIME);
    engine::Handle<SingleSwiper> self(this);
    // The interval equals the exit time, so the owner swaps the contents once the panel has faded
    // out.
    _nextTween = engine::Sequence::Create()
                     .AppendInterval(ANIMATION_LEAVE_TIME)
                     .AppendCallback([self, toLeft] {
                         // A copy: the owner may swap or drop its callbacks while it runs.
                         const std::function<void()> swipe = toLeft ? self->OnSwipeToLeft : self->OnSwipeToRight;
                         if (swipe) {
                             swipe();
                         }
                         // The callback may have destroyed this swiper, so the handle is tested
                         // again before use.
                         if (!self) {
                             return;
                         }
                         // Placed before the tween is made, so the way in starts from the entry
                         // side. The content handle is read again from here on, so a panel set by
                         // the callback is the one that comes in.
                         self->PlaceForEntry(toLeft);
                         self->_moveTween = self->TweenPosition(self->_startPosition, ANIMATION_APPEAR_NEXT_TIME);
                         self->_alphaTween = self->TweenAlpha(1.0f, ANIMATION_APPEAR_NEXT_TIME);
                     })
                     .SetLink(LifeToken());
}

void SingleSwiper::FailBack()
{
    KillTweens();
    _moveTween = TweenPosition(_startPosition, ANIMATION_RETURN_TIME);
    _moveTween.SetEase(engine::Ease::InOutQuad);
    _alphaTween = TweenAlpha(1.0f, ANIMATION_RETURN_TIME);
    engine::Handle<SingleSwiper> self(this);
    _nextTween = engine::Sequence::Create()
                     .AppendInterval(ANIMATION_RETURN_TIME)
                     .AppendCallback([self] {
                         self->_moveTween = {};
                         self->_alphaTween = {};
                     })
                     .SetLink(LifeToken());
}

void SingleSwiper::KillTweens()
{
    // The sequence goes first, since its callback can start new move and alpha tweens.
    _nextTween.Kill();
    _moveTween.Kill();
    _alphaTween.Kill();
    _nextTween = {};
    _moveTween = {};
    _alphaTween = {};
}

void SingleSwiper::SetContentX(float x)
{
    if (_content) {
        _content->SetAnchoredPosition({x, _content->AnchoredPosition().y});
    }
}

void SingleSwiper::SetContentPosition(engine::Vector2 position)
{
    if (_content) {
        _content->SetAnchoredPosition(position);
    }
}

float SingleSwiper::ContentX() const { return _content ? _content->AnchoredPosition().x : 0.0f; }

// Goes through the swiper, so it moves whichever panel is set at that moment. TweenPosition and
// TweenAlpha instead stay with the panel or group that was set when they were made.
engine::Tween SingleSwiper::TweenX(float end, float duration)
{
    engine::Handle<SingleSwiper> self(this);
    return engine::Tween::To([self] { return self ? self->ContentX() : 0.0f; },
        [self](float x) {
            if (self) {
                self->SetContentX(x);
            }
        },
        end, duration)
        .SetLink(LifeToken());
}

engine::Tween SingleSwiper::TweenPosition(engine::Vector2 end, float duration)
{
    engine::Handle<engine::RectTransform> content = _content;
    return engine::Tween::To([content] { return content ? content->AnchoredPosition() : engine::Vector2{}; },
        [content](engine::Vector2 position) {
            if (content) {
                content->SetAnchoredPosition(position);
            }
        },
        end, duration)
        .SetLink(LifeToken());
}

engine::Tween SingleSwiper::TweenAlpha(float end, float duration)
{
    engine::Handle<engine::CanvasGroup> group = _contentCanvasGroup;
    return engine::Tween::To([group] { return group ? group->Alpha() : 1.0f; },
        [group](float alpha) {
            if (group) {
                group->SetAlpha(alpha);
            }
        },
        end, duration)
        .SetLink(LifeToken());
}
