#pragma once
// The one window manager: opens windows by class from their templates (the
// registry gives the path) under its holder, keeps them on a stack whose top is
// the current window, closes them one by one or all at once, answers the back
// key and refuses new windows while the connection-error dialog blocks them.

#include "Network/Logs/IServerLogsClipEvents.h"
#include "UI/WindowsSystem/Components/AbstractWindow.h"

#include "engine/core/Event.h"
#include "engine/core/Promise.h"
#include "engine/core/Reactive.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Handle.h"

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

class InfoScreen;

class WindowsController : public engine::Component, public IServerLogsClipEvents {
public:
    using LogParamsMap = ServerLogsParams::Map;
    // Adds the window class's component to a freshly made template copy.
    using Attach = std::function<AbstractWindow&(engine::GameObject&)>;
    using Action = std::function<void(AbstractWindow&)>;
    using AsyncAction = std::function<engine::Promise<void>(AbstractWindow&)>;

    // Parent of every window; the controller's own object when the scene sets none.
    engine::GameObject* HOLDER = nullptr;
    engine::ReactiveProperty<engine::Handle<AbstractWindow>> CurrentScreen;
    bool NewWindowsCreationAvailable = true;

    engine::Event<AbstractWindow*> WindowOpenEvent;
    engine::Event<AbstractWindow*> WindowClosedEvent;
    // With the last window of the stack, or null after a close-all.
    engine::Event<AbstractWindow*> WindowClosedAllEvent;
    engine::Event<AbstractWindow*> WindowSomeAction;
    // The class name of a window to treat as closed though it never showed.
    engine::Event<const std::string&> WindowFakeCloseEvent;

    // The new window, or null when windows are blocked (InfoScreen itself still
    // opens), when T is not registered or its template is missing.
    template <typename T>
    T* ScreenChange(bool closeAllOther = false, std::function<void(T&)> action = nullptr,
        bool minimizeTopScreen = true, std::optional<LogParamsMap> addLogParams = std::nullopt)
    {
        return static_cast<T*>(ScreenChange(
            AbstractWindow::ClassNameOf(typeid(T)), Attacher<T>(), Wrap(action), closeAllOther, minimizeTopScreen,
            addLogParams, std::is_same_v<T, InfoScreen>));
    }
    // The window once its initialiser's promise has resolved, or null when
    // refused; rejected with "No prefab" when the template is missing, and with
    // the initialiser's error (the window destroyed) when that fails.
    template <typename T>
    engine::Promise<T*> ScreenChangeAsync(bool closeAllOther = false,
        std::function<engine::Promise<void>(T&)> action = nullptr, bool minimizeTopScreen = true,
        bool showLoader = true, std::optional<LogParamsMap> addLogParams = std::nullopt)
    {
        std::function<engine::Promise<void>(T&)> typed = std::move(action);
        AsyncAction untyped = typed ? AsyncAction([typed](AbstractWindow& window) { return typed(static_cast<T&>(window)); })
                                    : AsyncAction();
        return ScreenChangeAsync(AbstractWindow::ClassNameOf(typeid(T)), Attacher<T>(), untyped, closeAllOther,
            minimizeTopScreen, showLoader, addLogParams)
            .Then([](AbstractWindow* window) { return static_cast<T*>(window); });
    }
    // The oldest window on the stack that is a T (or derives from it).
    template <typename T>
    T* GetOpenWindow() const
    {
        for (AbstractWindow* window : OpenWindows()) {
            if (auto* found = dynamic_cast<T*>(window)) {
                return found;
            }
        }
        return nullptr;
    }

    // Opens by class name; see ScreenChange<T>.
    AbstractWindow* ScreenChange(const std::string& className, const Attach& attach, const Action& action,
        bool closeAllOther, bool minimizeTopScreen, const std::optional<LogParamsMap>& addLogParams,
        bool opensWhenBlocked);
    engine::Promise<AbstractWindow*> ScreenChangeAsync(const std::string& className, const Attach& attach,
        const AsyncAction& action, bool closeAllOther, bool minimizeTopScreen, bool showLoader,
        const std::optional<LogParamsMap>& addLogParams);
    // Puts a window already made on top: the last steps of every open.
    void Push(AbstractWindow& window, const std::optional<LogParamsMap>& addLogParams = std::nullopt);

    void CloseTopScreen();
    void CloseCommand() { CloseTopScreen(); }
    void MinimizeTopScreen();
    // Closes every window that can close; the others stay on screen but leave the stack.
    void CloseAllScreens(std::string_view tag = {});
    // Closes every window, each as soon as it can (`force` makes all closable),
    // and resolves once the stack stays empty.
    engine::Promise<void> CloseAllScreensPromise(std::string_view tag = {}, bool force = false);
    // From a window's Close.
    void RemoveFromController(AbstractWindow* window);

    engine::Promise<void> WhenAllClosed();
    // Plays the server's start-up windows, then resolves on the first frame with
    // no window left; rejected (without an error) when the map changes first.
    engine::Promise<void> WhenAllOpenedAndThenClosed();
    void DispatchSomeWindowAction(AbstractWindow* window) { WindowSomeAction.Invoke(window); }
    void TriggerWindowOpenEvent(AbstractWindow* window) { WindowOpenEvent.Invoke(window); }
    template <typename T>
    void DispatchFakeWindowCloseAction()
    {
        WindowFakeCloseEvent.Invoke(AbstractWindow::ClassNameOf(typeid(T)));
    }

    // The live windows of the stack, bottom first.
    std::vector<AbstractWindow*> OpenWindows() const;
    // The same into a list the caller keeps, so that a per-frame reader allocates nothing.
    void OpenWindowsInto(std::vector<AbstractWindow*>& open) const;
    int OpenedWindowsCount() const { return static_cast<int>(_openWindowsStack.size()); }
    bool IsFree() const { return _openWindowsStack.empty(); }
    bool CanCloseAnything() const { return CurrentScreen.Value().IsAlive(); }

    engine::Disposable SubscribeOpened(Handler handler) override;
    engine::Disposable SubscribeClosed(Handler handler) override;

    // The window layer above every other layer of its canvas (the map-loading
    // view's included), or back at the place it had before it was raised.
    void RaiseHolder(bool top);

protected:
    void Awake() override;
    void Update() override;

private:
    template <typename T>
    static Attach Attacher()
    {
        return [](engine::GameObject& root) -> AbstractWindow& { return root.AddComponent<T>(); };
    }
    template <typename T>
    static Action Wrap(std::function<void(T&)> action)
    {
        return action ? Action([action](AbstractWindow& window) { action(static_cast<T&>(window)); }) : Action();
    }

    AbstractWindow* OpenScreen(const std::string& className, const Attach& attach, const Action& action,
        const std::optional<LogParamsMap>& addLogParams);
    engine::Promise<AbstractWindow*> OpenScreenAsync(const std::string& className, const Attach& attach,
        const AsyncAction& action, bool showLoader, const std::optional<LogParamsMap>& addLogParams);
    static bool IsRegistered(const std::string& className);
    // A new copy of the template under the holder, or null when there is none.
    AbstractWindow* Instantiate(const std::string& path, const Attach& attach);
    engine::GameObject& Holder();
    void ClearEmptyScreensIfAny();
    void OnTopScreenClose();
    void SetCurrentScreen(AbstractWindow* window);
    std::vector<engine::Promise<void>> CloseAllPass(bool force);
    void CloseAllUntilEmpty(bool force, engine::Promise<void> done);
    void OnBackKey();
    void OnBackKeyWithoutWindows();
    bool AnyCurrentRefusesBack() const;

    std::vector<engine::Handle<AbstractWindow>> _openWindowsStack;
    // The holder's place among its siblings while it is raised.
    std::optional<int> _holderIndex;
};
