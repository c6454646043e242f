#pragma once
// The base of every screen, dialog and pop-up: a component on the root of a
// window template. It gives the close and opening promises, the switch that
// forbids closing, the back key, the HUD flags, the scale-in and scale-out of
// its "Content" and minimising while another window covers it. An animator on
// the window's object plays its "Open" and "Close" states and follows the
// boolean "Minimized".

#include "Network/Logs/IServerLogsClip.h"

#include "engine/core/Disposable.h"
#include "engine/core/Easing.h"
#include "engine/core/Promise.h"
#include "engine/core/Reactive.h"
#include "engine/core/Sequence.h"
#include "engine/core/Vector.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"

#include <functional>
#include <optional>
#include <string>
#include <typeinfo>

namespace engine {
class Animator;
class CanvasGroup;
class RectTransform;
} // namespace engine

class WindowsController;

class AbstractWindow : public engine::Component, public IServerLogsClip {
public:
    static constexpr float OPEN_SCALE_DURATION = 0.66f;
    static constexpr float CLOSE_SCALE_DURATION = 0.33f;

    // Built and destroyed in its own source: its members' promises, tweens and
    // observers would otherwise be compiled again by every window.
    AbstractWindow();
    ~AbstractWindow() override;

    // The unqualified C++ name of a window class ("InfoScreen").
    static std::string ClassNameOf(const std::type_info& type);

    std::string ClassName() const override { return ClassNameOf(typeid(*this)); }
    std::optional<ServerLogsParams> LogParams() const override;
    std::weak_ptr<const void> LifeToken() const override { return engine::Object::LifeToken(); }

    virtual bool CanBeMinimized() const { return true; }
    virtual bool HideHudAll() const { return true; }
    virtual bool HideHudButtons() const { return true; }
    // Adds the pairs to the window's own copy; a key already present takes the new value.
    virtual void SetAdditionalLogParams(const ServerLogsParams::Map& params);
    const std::optional<ServerLogsParams::Map>& AdditionalLogParams() const { return _additionalLogParams; }

    // What the back key does: nothing while the input locker is locked, else Close.
    virtual void Back();
    // Nothing while CanClose is false; else leaves the controller, starts
    // hiding and resolves ClosePromise (before any closing animation).
    virtual void Close();
    // Closes now, or as soon as CanClose turns true.
    void CloseWhenCan();
    virtual void StartHide();
    virtual void Minimize();
    virtual void Maximize();
    virtual void SetInteractiveState(bool interactive);
    // Each flag given replaces the matching one.
    void SetupCanvasGroup(std::optional<bool> scaleOnAppear, std::optional<bool> scaleOnDisappear,
        std::optional<bool> forceDestroy);

    engine::ReactiveProperty<bool> CanClose{true};
    bool CanCloseByBackButton = true;
    bool ScaleOnAppear = true;
    bool ScaleOnDisappear = false;
    bool ForceDestroy = false;
    // Set by the controller that opened the window; cleared when hiding starts.
    engine::Handle<WindowsController> Controller;

    engine::Promise<void> ClosePromise() const { return _closePromise; }
    engine::Promise<void> OpenAnimEndPromise() const { return _openAnimEndPromise; }
    bool WasClose() const { return !_closePromise.IsPending(); }
    bool IsOpening() const { return _isOpening; }
    bool IsClosing() const { return _isClosing; }
    bool IsMinimized() const;
    engine::RectTransform* Content() const { return _content; }
    engine::RectTransform* ScreenContent() const { return _content; }

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    virtual void BeforeClose() {}
    virtual void OnAwake() {}
    virtual void OnStart() { OnShowPlaySound(); }
    virtual void OnScaleComplete();
    // For a window whose opening ends before its open-animation-end promise may resolve.
    void EndOpening() { _isOpening = false; }
    void ResolveOpenAnimEnd();
    virtual void OnHideEnd();
    virtual void OnShowPlaySound() {}
    // Hiding clicks as an icon button does; windows with a sound of their own replace it.
    virtual void OnHidePlaySound();

private:
    void ResetContent();
    void HideClose();
    void PlayOpenAnimation();
    void SetMinimizedParameter(bool minimized);
    // One scale tween of the content, bound to the window's life, then `then`.
    void ScaleContent(engine::Vector3 from, engine::Vector3 to, float duration, engine::Ease ease,
        std::function<void()> then);

    engine::Handle<engine::Animator> _animator;
    engine::CanvasGroup* _canvasGroup = nullptr;
    engine::RectTransform* _content = nullptr;
    engine::Promise<void> _closePromise;
    engine::Promise<void> _openAnimEndPromise;
    std::optional<ServerLogsParams::Map> _additionalLogParams;
    bool _isOpening = false;
    bool _isClosing = false;
    engine::Disposable _closeObserver;
    engine::Sequence _scaleTween;
};
