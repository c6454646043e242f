#pragma once
// What the tutorial windows share: the thought cloud's skeleton, the tint of
// a speech text and the endless pulses of a prompt (towards a value in half
// the duration and back to the value read at the start in the other half).

#include "engine/core/Color.h"
#include "engine/core/Sequence.h"
#include "engine/core/Tween.h"

#include <memory>

namespace engine {
class CanvasGroup;
class GameObject;
class SkeletonGraphic;
class Text;
class Transform;
} // namespace engine

class TutorWindowParts {
public:
    static constexpr engine::Color TEXT_TINT{0.33f, 0.11f, 0.0f, 1.0f};
    static constexpr float TEXT_TINT_TIME = 2.0f;

    TutorWindowParts() = delete;

    // The cloud's skeleton on the object; none when there is no object.
    static engine::SkeletonGraphic* AttachBubbleSkeleton(engine::GameObject* cloud);
    // Tints the text to TEXT_TINT over TEXT_TINT_TIME, stopping with the text.
    static engine::Tween TintText(engine::Text* text);
    // Each pulse stops when `owner` goes.
    static engine::Sequence PulseAlpha(
        engine::CanvasGroup& group, float target, float duration, std::weak_ptr<const void> owner);
    static engine::Sequence PulseScale(
        engine::Transform& transform, float target, float duration, std::weak_ptr<const void> owner);
};
