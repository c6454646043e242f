#pragma once
// Preset tween sequences (appear, scale-and-fade, the select wobble) and lists
// of tweens. Every sequence dies with the object it animates.

#include "engine/core/Easing.h"
#include "engine/core/Sequence.h"
#include "engine/core/Tween.h"
#include "engine/core/Vector.h"

#include <optional>
#include <vector>

namespace engine {
class CanvasGroup;
class GameObject;
class RectTransform;
class Transform;
} // namespace engine

class TweenUtils {
public:
    TweenUtils() = delete;
    static constexpr engine::Ease DefaultEase = engine::Ease::OutCubic;

    static engine::Tween AddToList(engine::Tween t, std::vector<engine::Tween>* tweens);
    // Killed without completing; the list is kept.
    static std::vector<engine::Tween>* KillAllTweens(std::vector<engine::Tween>* tweens);

    // The group's alpha from where it is to `alpha`.
    static engine::Tween FadeTo(engine::CanvasGroup& group, float alpha, float duration, engine::Ease ease);
    // From `from`, where the transform is placed at once, back to where it stands now.
    static engine::Tween MoveFrom(engine::Transform& transform, engine::Vector3 from, float duration, engine::Ease ease);
    // From where the transform stands to `to`, in its parent's space or in the world; dies with the object.
    static engine::Tween MoveTo(engine::Transform& transform, engine::Vector3 to, float duration, bool local = true);
    // From the current scale to `to`; dies with the object.
    static engine::Tween ScaleTo(engine::Transform& transform, engine::Vector3 to, float duration);

    // Scale from nothing (or `start`) to the end and alpha from 0 to 1 together.
    static engine::Sequence AddAppearAnimation(engine::CanvasGroup& target, engine::Vector3 endScale,
        float duration = 0.5f, engine::Ease ease = DefaultEase, bool playImmediately = true);
    static engine::Sequence AddAppearAnimation(engine::CanvasGroup& target, engine::Vector3 start,
        engine::Vector3 finish, float duration = 0.5f, engine::Ease ease = DefaultEase, bool playImmediately = true);
    static engine::Sequence AddAppearAnimation(engine::CanvasGroup& target, float start, float finish,
        float duration = 0.5f, engine::Ease ease = DefaultEase, bool playImmediately = true);
    // Alpha and uniform scale to `finish` together, from `changeStartValue`
    // when given, else from where they are.
    static engine::Sequence GetScaleFadeAnim(engine::CanvasGroup& target, float finish, float duration,
        std::optional<float> changeStartValue = std::nullopt, engine::Ease ease = DefaultEase);

    // The select wobble: four 0.05 s squashes back to the current scale.
    static engine::Sequence OnSelectAnimation(engine::RectTransform& rect);
    static engine::Sequence OnSelectAnimation(engine::GameObject& go);

private:
    static engine::Sequence GetScaleFadeAnim(engine::CanvasGroup& target, engine::Vector3 startScale,
        engine::Vector3 finishScale, float startAlpha, float finishAlpha, float duration, engine::Ease ease);
};
