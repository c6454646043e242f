#pragma once
// The strip in the middle of the HUD that tells the player a race task has
// ended or an estate order can be handed in: it opens from its centre to both
// sides in 1 s, stays 3 s and fades out in 1 s; a tap closes it at once.
// Closing forgets the race task the start-up would show again.

#include "engine/core/Disposable.h"
#include "engine/core/Sequence.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"

#include <memory>

namespace engine {
class CanvasGroup;
class RectMask2D;
class RectTransform;
class Text;
} // namespace engine

class ActiveRacingTask;
class UserEstateOrder;

class HudCenterTaskNotify : public engine::Component {
public:
    static constexpr float OPEN_DURATION = 1.0f;
    static constexpr int HOLD_SECONDS = 3;
    static constexpr float FADE_DURATION = 1.0f;

    engine::Handle<engine::Text> desc;
    engine::Handle<engine::Text> count;
    engine::Handle<engine::RectTransform> icon;
    engine::Handle<engine::CanvasGroup> canvasGroup;
    engine::Handle<engine::RectMask2D> mask;

    void Show(std::shared_ptr<ActiveRacingTask> task);
    void Show(std::shared_ptr<UserEstateOrder> order);
    // Draws a race task that has left the running state; nothing otherwise.
    void DrawByRacing();
    // Draws an order that can be handed in; nothing otherwise.
    void DrawByOrder();
    void SetVisible();
    // Closes after `time` whole seconds of real time.
    void Hide(int time);
    void OnHideClick();

    const std::shared_ptr<ActiveRacingTask>& Task() const { return _task; }
    const std::shared_ptr<UserEstateOrder>& Order() const { return _order; }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void SetMaskInsets(float value);
    void SetAlpha(float alpha);

    // The current step: the opening, or the wait and fade of the closing.
    engine::Sequence _tween;
    engine::Disposable _clickSub;
    std::shared_ptr<ActiveRacingTask> _task;
    std::shared_ptr<UserEstateOrder> _order;
    float _openValue = 0;
};
