#pragma once
// The base of every hint object: it fades in and out, pins itself to a screen
// point with a pivot chosen by the half of the screen the point is in, and
// destroys itself at the end of its hide fade.

#include "UI/Hints/FixPosition.h"

#include "engine/core/Event.h"
#include "engine/core/Sequence.h"
#include "engine/core/Vector.h"
#include "engine/scene/Component.h"

#include <optional>

namespace engine {
class CanvasGroup;
class RectTransform;
} // namespace engine

class HintBase : public engine::Component {
public:
    static constexpr float REBUILD_LAYOUT_INIT_DELAY = 0.1f;

    // Raised once, with the hint as sender, when the hint starts to close.
    engine::Event<HintBase*> OnClose;
    FixPosition fixPosition = FixPosition::None;
    bool IsClosing = false;
    bool IsDelayAppear = false;
    bool IsDelayHide = false;

    // Resource settings of the fades.
    float TWEEN_APPEAR_DELAY = 0.5f;
    float TWEEN_APPEAR_TIME = 0.25f;
    float TWEEN_HIDE_DELAY = 3.0f;
    float TWEEN_HIDE_TIME = 0.25f;

    engine::RectTransform* Rect();
    engine::CanvasGroup& Group();
    float AppearDelay() const { return _appearDelayFromCode.value_or(TWEEN_APPEAR_DELAY); }
    void SetAppearDelay(float value) { _appearDelayFromCode = value; }
    float AppearTime() const { return _appearTimeFromCode.value_or(TWEEN_APPEAR_TIME); }
    void SetAppearTime(float value) { _appearTimeFromCode = value; }
    float HideDelay() const { return _hideDelayFromCode.value_or(TWEEN_HIDE_DELAY); }
    void SetHideDelay(float value) { _hideDelayFromCode = value; }
    float HideTime() const { return _hideTimeFromCode.value_or(TWEEN_HIDE_TIME); }
    void SetHideTime(float value) { _hideTimeFromCode = value; }
    engine::Vector2 DisplayOffset() const { return displayOffset; }
    void SetDisplayOffset(engine::Vector2 value) { displayOffset = value; }
    engine::Vector2 DisplayPivot() const { return displayPivot; }
    void SetDisplayPivot(engine::Vector2 value) { displayPivot = value; }

    virtual void Close(bool instant = false);
    // Places the hint at a screen point (pixels, origin bottom-left).
    virtual void UpdatePosition(std::optional<engine::Vector3> position);
    virtual void TweenAppear();
    virtual engine::Sequence TweenHide(bool instant);

protected:
    void Awake() override;
    void OnDestroy() final { OnOnDestroy(); }
    virtual void OnOnDestroy() { appearTween.Kill(); }
    // Fully transparent, with any running fade stopped so it stays so.
    void MakeTransparent();

    engine::Sequence appearTween;

private:
    engine::Vector2 displayPivot{0.5f, 0.5f};
    engine::Vector2 displayOffset{0.5f, 0.5f};
    engine::RectTransform* _rect = nullptr;
    std::optional<float> _appearDelayFromCode;
    std::optional<float> _appearTimeFromCode;
    std::optional<float> _hideDelayFromCode;
    std::optional<float> _hideTimeFromCode;
};
