#pragma once
// The HUD's badge with the progress of the player's goals (the estate order in
// the helicopter, the race task, the telegrams in flight), one at a time. It
// keeps the views that have something to show, rotates between them every
// 30 s or on a tap, raises the centre notice when a goal ends, and plays its
// show and hide only once every window is closed.

#include "engine/core/Disposable.h"
#include "engine/core/Promise.h"
#include "engine/core/Sequence.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"

#include <functional>
#include <vector>

namespace engine {
class CanvasGroup;
class RectTransform;
class Text;
} // namespace engine

class BasicButton;
class HudTaskIndicatorView;
class UserMap;

class HudTaskIndicator : public engine::Component {
public:
    static constexpr float ROTATE_DELAY = 30.0f;
    static constexpr float COMPLETE_DELAY = 1.0f;
    static constexpr std::size_t POOL_CAPACITY = 4;

    engine::Handle<engine::CanvasGroup> canvasGroup;
    engine::Handle<engine::Text> countText;
    engine::Handle<engine::CanvasGroup> countTextCanvas;
    engine::Handle<engine::RectTransform> spawnPoint;
    engine::Handle<engine::RectTransform> panel;
    engine::Handle<engine::CanvasGroup> panelCanvas;
    engine::Handle<engine::RectTransform> circle;
    // The rotation order; earlier views win ties.
    std::vector<engine::Handle<HudTaskIndicatorView>> views;
    engine::Handle<BasicButton> hudButton;

    engine::Handle<HudTaskIndicatorView> CurrentView;

    void Init();
    void Show();
    void Hide();
    void ForceShowView(HudTaskIndicatorView& newView);
    // A goal of the view ended: its notice, then the next view.
    void OnTaskUpdate(HudTaskIndicatorView& view);
    void OnAnyTaskComplete(HudTaskIndicatorView& view) { OnTaskUpdate(view); }
    void OnAnyTaskFail(HudTaskIndicatorView& view) { OnTaskUpdate(view); }
    void UpdateViews(bool onInit);
    engine::Promise<void> TryShowNext();
    void OnClick();
    void OnMapChange(const UserMap& map);

    const std::vector<HudTaskIndicatorView*>& Pool() const { return _needShowViewsPool; }
    bool IsRotating() const { return !_rotateViewTween.IsDisposed(); }
    bool IsCompleteAnimInProcess() const { return _completeAnimInProcess; }

protected:
    void OnDestroy() override;

private:
    void CheckViews(bool onInit);
    void SetNewViewPool(const std::vector<HudTaskIndicatorView*>& newPool);
    engine::Promise<void> SetCurView(HudTaskIndicatorView* newView);
    engine::Promise<void> AnimRotate(HudTaskIndicatorView& wasView, HudTaskIndicatorView& curView);
    void InheritShow();
    void InheritHide();
    // The action runs once no window is open; a later request replaces it.
    void WaitForClosedWindows(std::function<void()> action, bool wasWaiting);
    void ShowAction();
    void HideAction();
    void CheckRotateTimer();
    void RestartRotateTimer();
    void StartRotateTimer();
    void OnRotateTimer();
    void SubscribeToModels();
    bool InPool(const HudTaskIndicatorView* view) const;
    void WriteCount(const HudTaskIndicatorView& view);

    bool _isShown = false;
    bool _completeAnimInProcess = false;
    bool _inheritIsShown = false;
    engine::Sequence _timeLine;
    bool _clickDisabled = false;
    std::vector<HudTaskIndicatorView*> _needShowViewsPool;
    std::vector<HudTaskIndicatorView*> _tempShowPool;
    engine::Disposable _rotateViewTween;
    std::function<void()> _currentAfterCloseAction;
    std::vector<engine::Disposable> _listeners;
    engine::Sequence _completeDelay;
};
