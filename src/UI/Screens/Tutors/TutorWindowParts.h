#pragma once
// What the tutorial windows share: the thought cloud's skeleton, the tint of
// a speech text and the endless pulses of a prompt (towards a value in half
// the duration and back to the value read at the start in the other half).

#include "engine/core/Color.h"
#include "engine/core/Disposable.h"
#include "engine/core/Promise.h"
#include "engine/core/Reactive.h"
#include "engine/core/Sequence.h"
#include "engine/core/Tween.h"
#include "engine/core/Unit.h"
#include "engine/scene/Handle.h"

#include <functional>
#include <memory>

namespace engine {
class CanvasGroup;
class GameObject;
class RectTransform;
class SkeletonGraphic;
class Text;
class Transform;
} // namespace engine

class AbstractWindow;

class TutorWindowParts {
public:
    static constexpr engine::Color TEXT_TINT{0.33f, 0.11f, 0.0f, 1.0f};
    static constexpr float TEXT_TINT_TIME = 2.0f;
    static constexpr float TAP_LINE_DELAY = 1.0f;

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

    // The player's character by gender under the anchor, when there is one.
    static void LoadCharacter(engine::RectTransform* pers);
    // Once the character has come, a tap on it falls to the window under it:
    // its frame would otherwise answer the tap and the window stay open.
    static void LeaveTapsToWindow(const engine::Promise<engine::Handle<engine::GameObject>>& character);
    // The localised tap line, hidden until ShowTapLine.
    static void PrepareTapLine(engine::Text* clickText);
    // Shows the tap line and starts its pulse (0.9 to 1, 0.5 s each way).
    static engine::Sequence ShowTapLine(engine::Text* clickText);
    // Runs `action` on the first tick of a one-second interval, unless `owner` has gone; the
    // subscription ends after that tick or when disposed.
    static engine::Disposable AfterTapLineDelay(std::weak_ptr<const void> owner, std::function<void()> action);
    // Each click closes the window while it lives.
    static engine::Disposable CloseOnClick(engine::Subject<engine::Unit>& click, AbstractWindow& window);

    // Empties the slot "2" (the cloud's blue dots) of the step's skeletal bubble, when it has one.
    static void HideBlueFromBubble(engine::GameObject& step);
    // Plays the step's "in" once with its first text hidden, then shows the text.
    static void TextAppearAfterAnim(engine::GameObject& step);
    // A still copy of what `source` draws (rectangles, pictures, texts, fades) under `parent`, at
    // the same place on the screen; it takes no taps, so the original keeps its own.
    static engine::GameObject& CopyPicture(const engine::GameObject& source, engine::GameObject& parent);
};
