#pragma once
// The banner that opens from its centre when the helicopter's order can be
// ended: the order's name, picture and score. It closes by itself 3 s after
// opening (real time) with a 1 s fade, or at once on a tap.

#include "Events/UserEvents.h"

#include "engine/core/Sequence.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"

namespace engine {
class CanvasGroup;
class Image;
class RectMask2D;
class Text;
} // namespace engine

class HudEstateOrdersNotify : public engine::Component {
public:
    static constexpr float OPEN_DURATION = 0.8f;
    static constexpr float SHOW_SECONDS = 3.0f;
    static constexpr float FADE_DURATION = 1.0f;

    engine::Handle<engine::Text> desc;
    engine::Handle<engine::Text> count;
    engine::Handle<engine::Image> icon;
    engine::Handle<engine::CanvasGroup> canvasGroup;
    engine::Handle<engine::RectMask2D> mask;
    // The running opening, wait or closing.
    engine::Sequence Tween;

    void Draw(const UserEvents::EstateActiveOrderUpdated& event);
    void SetVisible();
    void Hide(float time);
    void OnHideClick();

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void SetInsets(float inset);
};
