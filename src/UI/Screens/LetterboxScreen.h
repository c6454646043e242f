#pragma once
// The cinema bars of a scripted scene: a bar at the top and one at the bottom,
// the whole HUD hidden and, when the scene can be skipped, a skip button. At
// most one is open; scenes turn it on and off through the two static calls.

#include "UI/WindowsSystem/Components/AbstractWindow.h"

#include "engine/core/Promise.h"
#include "engine/core/Sequence.h"
#include "engine/scene/Handle.h"

#include <functional>

namespace engine {
class Button;
class CanvasGroup;
class RectTransform;
} // namespace engine

class LetterboxScreen : public AbstractWindow {
public:
    static constexpr float TWEEN_ANIM_TIME = 0.4f;

    // Resolved when the bars are in; a letterbox already open only takes the
    // new skip action (none hides the skip button) and resolves at once.
    static engine::Promise<void> TurnOn(std::function<void()> onSkip = nullptr, bool withAnim = true);
    // Resolved when the letterbox is gone (at once without animation).
    static engine::Promise<void> TurnOff(bool withAnim = true);
    static bool IsOn() { return _instance.IsAlive(); }
    static LetterboxScreen* Instance() { return _instance.Get(); }
    // Presses the skip button of the open letterbox, if any.
    static void PressSkip();

    LetterboxScreen& Init(std::function<void()> onSkip);
    engine::Promise<void> AnimationAppear();
    engine::Promise<void> AnimationDisappear(std::function<void()> onFinish = nullptr);
    // Runs the scene's skip action once the bars are in; the scene turns the letterbox off.
    void Skip();
    void Close() override;

    engine::Handle<engine::RectTransform> topPartInner;
    engine::Handle<engine::RectTransform> botPartInner;
    engine::Handle<engine::CanvasGroup> skipPart;
    engine::Handle<engine::Button> btnSkip;
    std::function<void()> SkipAction;

protected:
    void OnAwake() override;
    void OnDestroy() override;

private:
    static inline engine::Handle<LetterboxScreen> _instance;

    void SetBars(float scaleY);
    engine::Tween BarTween(engine::RectTransform* bar, float to);
    engine::Tween SkipTextTween(float to, float duration);

    engine::Sequence seq;
};
