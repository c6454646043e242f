#pragma once
// One goal kind of the HUD task indicator: its icon, its progress and whether
// it has something to show. The kinds decide their state in OnUpdate; a gain
// is shown as an icon flying into the badge before the label counts it.

#include "engine/core/Promise.h"
#include "engine/core/Tween.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"

#include <functional>
#include <string>

namespace engine {
class CanvasGroup;
class Image;
} // namespace engine

class BasicButton;
class HudTaskIndicator;

class HudTaskIndicatorView : public engine::Component {
public:
    static constexpr int STATE_SHOW = 1;
    static constexpr int STATE_HIDE = 0;
    static constexpr float FADE_DURATION = 0.3f;
    static constexpr float FLIGHT_DURATION = 1.0f;
    static constexpr float FLIGHT_FADE_DURATION = 0.3f;
    static constexpr float FLIGHT_ALPHA = 0.7f;

    engine::Handle<engine::Image> taskImage;
    engine::Handle<BasicButton> taskImageButton;
    engine::Handle<engine::CanvasGroup> TaskImageCanvas;
    engine::Handle<engine::Image> typeIcon;

    // Resolved when the indicator's show animation of this view has finished.
    engine::Promise<void> ScalePromise;

    // "{done}/{needed}", the gain still in flight left out.
    virtual std::string ProgressText() const;
    virtual void Init(HudTaskIndicator& indicator);
    virtual void OnUpdate() {}

    int State() const { return _curState; }
    bool IsShow() const { return _curState == STATE_SHOW; }
    bool IsHide() const { return _curState == STATE_HIDE; }
    void SetState(int state) { _curState = state; }
    bool IsDirty() const { return _dirty; }
    void MakeDirty() { _dirty = true; }
    void UnDirty() { _dirty = false; }
    void SetDeltaProgress(int delta) { _deltaProgress = delta; }
    void ClearDeltaProgress() { _deltaProgress = 0; }

    // Flies a copy of the icon from the indicator's spawn point into the view,
    // then runs `afterCallback`; at once when nobody would see the flight.
    void TryAnimDropProgress(std::function<void()> afterCallback);
    engine::Promise<void> AnimateShow();
    engine::Promise<void> AnimateHide();
    void SetVisible(bool visible);
    // The group's alpha to `alpha`; nothing moves once the group is gone.
    static engine::Tween FadeTo(const engine::Handle<engine::CanvasGroup>& group, float alpha, float duration);
    // The product of the canvas groups' alphas from the view up; 0 while inactive.
    float InheritedAlpha() const;

protected:
    // The label and the icon's pulse once a gain has landed, when this view is shown.
    void ShowLandedGain();

    HudTaskIndicator* _indicator = nullptr;
    int _curState = STATE_HIDE;
    int _deltaProgress = 0;
    int _progressText = 0;
    int _maxProgress = 0;
    bool _dirty = false;
};
