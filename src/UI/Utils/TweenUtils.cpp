/*
 * Builds the tweens for fading, scaling and moving UI elements, and combines them into appear and
 * selection animations. The tweens reach their targets through handles checked on each read and
 * write, so one that outlives its target does nothing. The appear overloads all narrow down to the
 * full GetScaleFadeAnim, which sets the starting look at once and then runs scale and fade side by
 * side. Some results are also linked to the target's life token, while FadeTo and MoveFrom rely on
 * the handle check alone.
 */
#include "UI/Utils/TweenUtils.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Handle.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"

namespace {

// Holds the game object rather than the transform and looks the transform up on each access. A
// vanished owner reads as a zero scale and ignores writes. No life token is linked here; the
// sequences that use this tween link themselves.
engine::Tween ScaleTween(engine::Transform& transform, engine::Vector3 end, float duration)
{
    engine::Handle<engine::GameObject> owner(&transform.GetGameObject());
    return engine::Tween::To([owner] { return owner ? owner->GetTransform().LocalScale() : engine::Vector3{}; },
        [owner](engine::Vector3 scale) {
            if (owner) {
                owner->GetTransform().SetLocalScale(scale);
            }
        },
        end, duration);
}

engine::Tween AlphaTween(engine::CanvasGroup& group, float end, float duration)
{
    engine::Handle<engine::CanvasGroup> target(&group);
    return engine::Tween::To([target] { return target ? target->Alpha() : 0.0f; },
        [target](float alpha) {
            if (target) {
                target->SetAlpha(alpha);
            }
        },
        end, duration);
}

engine::Vector3 Uniform(float value)
{
    return {value, value, value};
}

} // namespace

// Returns the tween even without a list, so the call can wrap a tween expression in place.
engine::Tween TweenUtils::AddToList(engine::Tween t, std::vector<engine::Tween>* tweens)
{
    if (tweens != nullptr) {
        tweens->push_back(t);
    }
    return t;
}

// Kills the tweens but leaves them in the list; an owner that reuses the list has to clear it.
std::vector<engine::Tween>* TweenUtils::KillAllTweens(std::vector<engine::Tween>* tweens)
{
    if (tweens != nullptr) {
        for (engine::Tween& tween : *tweens) {
            tween.Kill();
        }
    }
    return tweens;
}

// Grows the target from a scale of zero on all three axes.
engine::Sequence TweenUtils::AddAppearAnimation(
    engine::CanvasGroup& target, engine::Vector3 endScale, float duration, engine::Ease ease, bool playImmediately)
{
    return AddAppearAnimation(target, engine::Vector3{}, endScale, duration, ease, playImmediately);
}

engine::Sequence TweenUtils::AddAppearAnimation(engine::CanvasGroup& target, engine::Vector3 start,
    engine::Vector3 finish, float duration, engine::Ease ease, bool playImmediately)
{
    // Alpha runs from 0 to 1 whatever the two scales are.
    engine::Sequence sequence = GetScaleFadeAnim(target, start, finish, 0, 1, duration, ease);
    // The starting alpha and scale are already applied by now, so a paused sequence leaves the
    // target fully transparent until it is played.
    if (!playImmediately) {
        sequence.Pause();
    }
    return sequence;
}

// Spreads each number over the three axes: a start of 0.5 becomes (0.5, 0.5, 0.5).
engine::Sequence TweenUtils::AddAppearAnimation(
    engine::CanvasGroup& target, float start, float finish, float duration, engine::Ease ease, bool playImmediately)
{
    return AddAppearAnimation(target, Uniform(start), Uniform(finish), duration, ease, playImmediately);
}

engine::Tween TweenUtils::FadeTo(engine::CanvasGroup& group, float alpha, float duration, engine::Ease ease)
{
    return AlphaTween(group, alpha, duration).SetEase(ease);
}

// The flag picks the space for both reading and writing. The two must agree, or the tween would
// start from a position measured in one space and write it in the other. The goal is taken in that
// same space.
engine::Tween TweenUtils::MoveTo(engine::Transform& transform, engine::Vector3 to, float duration, bool local)
{
    engine::Handle<engine::Transform> target(&transform);
    return engine::Tween::To(
        [target, local] { return !target ? engine::Vector3{} : local ? target->LocalPosition() : target->Position(); },
        [target, local](engine::Vector3 position) {
            if (target && local) {
                target->SetLocalPosition(position);
            } else if (target) {
                target->SetPosition(position);
            }
        },
        to, duration)
        .SetLink(transform.GetGameObject().LifeToken());
}

engine::Tween TweenUtils::ScaleTo(engine::Transform& transform, engine::Vector3 to, float duration)
{
    engine::Handle<engine::Transform> target(&transform);
    return engine::Tween::To([target] { return target ? target->LocalScale() : engine::Vector3{}; },
        [target](engine::Vector3 scale) {
            if (target) {
                target->SetLocalScale(scale);
            }
        },
        to, duration)
        .SetLink(transform.GetGameObject().LifeToken());
}

// Slides the element in from another place to where it stands now. Call it while the element is at
// rest: during an earlier slide, the position reached so far would become the destination.
engine::Tween TweenUtils::MoveFrom(engine::Transform& transform, engine::Vector3 from, float duration,
    engine::Ease ease)
{
    // Read before the jump below, which overwrites it. An element at x = 100 with a from of x = 0
    // jumps to 0 during this call and travels back to 100.
    const engine::Vector3 to = transform.LocalPosition();
    transform.SetLocalPosition(from);
    engine::Handle<engine::Transform> target(&transform);
    return engine::Tween::To([target] { return target ? target->LocalPosition() : engine::Vector3(); },
        [target](engine::Vector3 position) {
            if (target) {
                target->SetLocalPosition(position);
            }
        },
        to, duration)
        .SetEase(ease);
}

// Uses one number for both scale and alpha: a finish of 1 with a start value of 0 takes both from
// 0 to 1. Without a start value, each begins at what the target has now.
engine::Sequence TweenUtils::GetScaleFadeAnim(engine::CanvasGroup& target, float finish, float duration,
    std::optional<float> changeStartValue, engine::Ease ease)
{
    const float startAlpha = changeStartValue.value_or(target.Alpha());
    // The current scale may differ per axis, but the finish is uniform, so the axes end up equal.
    const engine::Vector3 startScale = changeStartValue ? Uniform(*changeStartValue) : target.GetTransform().LocalScale();
    return GetScaleFadeAnim(target, startScale, Uniform(finish), startAlpha, finish, duration, ease);
}

engine::Sequence TweenUtils::GetScaleFadeAnim(engine::CanvasGroup& target, engine::Vector3 startScale,
    engine::Vector3 finishScale, float startAlpha, float finishAlpha, float duration, engine::Ease ease)
{
    // Both tweens span the whole sequence, so easing each is easing the sequence.
    target.SetAlpha(startAlpha);
    // Written now rather than left to the first tween update, so the target does not show its old
    // look in between.
    target.GetTransform().SetLocalScale(startScale);
    return engine::Sequence::Create()
        .Insert(0, AlphaTween(target, finishAlpha, duration).SetEase(ease))
        .Insert(0, ScaleTween(target.GetTransform(), finishScale, duration).SetEase(ease))
        .SetLink(target.GetGameObject().LifeToken());
}

// Squashes and stretches the element in four steps of 0.05 seconds, 0.2 in all. From a scale of
// (1, 1) it passes (0.95, 1.01), (1.05, 0.9) and (0.95, 1.01) and returns to (1, 1); z never
// changes.
engine::Sequence TweenUtils::OnSelectAnimation(engine::RectTransform& rect)
{
    // Every step is computed from this one reading, so the factors do not accumulate and the last
    // step restores it exactly. It should be the resting scale: a reading taken in the middle of
    // another scale animation would become the final one.
    const engine::Vector3 scale = rect.LocalScale();
    constexpr float step = 0.05f;
    // Append runs the steps one after another, unlike the scale and fade above, which are both
    // inserted at time 0.
    return engine::Sequence::Create()
        .Append(ScaleTween(rect, {scale.x * 0.95f, scale.y * 1.01f, scale.z}, step))
        .Append(ScaleTween(rect, {scale.x * 1.05f, scale.y * 0.9f, scale.z}, step))
        .Append(ScaleTween(rect, {scale.x * 0.95f, scale.y * 1.01f, scale.z}, step))
        .Append(ScaleTween(rect, scale, step))
        .SetLink(rect.GetGameObject().LifeToken());
}

engine::Sequence TweenUtils::OnSelectAnimation(engine::GameObject& go)
{
    return OnSelectAnimation(engine::RectTransform::Ensure(go));
}
