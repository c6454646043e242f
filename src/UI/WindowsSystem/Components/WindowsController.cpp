/*
 * Keeps the stack of open windows and opens, minimises, closes and announces them. An open looks
 * the class up in the registry, builds its template under the holder, pushes the window and raises
 * WindowOpenEvent; a close takes it off the stack, brings back the one below and raises
 * WindowClosedAllEvent once none is left. The stack holds handles that turn empty when a window is
 * destroyed, so empty ones are dropped from the top before back() is used. CurrentScreen is set
 * along with these steps, and the waiting promises and the back key read it.
 */
#include "UI/WindowsSystem/Components/WindowsController.h"

#include "BuildSettings/BuildSettings.h"
#include "Game.h"
#include "Map/Editor/EditorController.h"
#include "Map/MapBase.h"
#include "Map/MapLoader.h"
#include "Platform/Mobile/Advertising/AdvertisingController.h"
#include "Tutors/TutorController.h"
#include "UI/ControlElements/Loader.h"
#include "UI/HUD/FriendsPanel/FriendsPanel.h"
#include "UI/HUD/HUD.h"
#include "UI/HUD/HudContent.h"
#include "UI/Screens/ExitWindow.h"
#include "UI/Screens/FarmEditor/MainMenuWindow.h"
#include "UI/ServerWindowsController.h"
#include "UI/WindowsSystem/Components/WindowTemplates.h"
#include "UI/WindowsSystem/Components/WindowsHolder.h"
#include "Utils/Utils.h"

#include "engine/core/Log.h"
#include "engine/core/Waits.h"
#include "engine/scene/Template.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"

#include <algorithm>
#include <memory>
#include <stdexcept>
#include <utility>

namespace {

void LogError(const std::string& text) { engine::Log::Write(engine::LogLevel::Error, text); }

std::exception_ptr NoPrefab() { return std::make_exception_ptr(std::runtime_error("No prefab")); }

std::string UnregisteredWindowError(const std::string& className) { return "Не найдено окно " + className + "!"; }

bool AdvertShows()
{
    // Without an advertising controller no advert counts as showing, so waits on this test can
    // end.
    const ::AdvertisingController* adverts = Game::AdvertisingController();
    return adverts != nullptr && adverts->IsAdShowing();
}

// At once while no advert shows; else once it has gone and the windows,
// which may have opened meanwhile, have closed.
engine::Promise<void> WindowsAfterAdvert(engine::Handle<WindowsController> windows)
{
    if (!AdvertShows()) {
        return engine::Promise<void>::Resolved();
    }
    return engine::Waits::Until([] { return !AdvertShows(); }).Then([windows] {
        // A controller destroyed during the advert has no windows left to wait for. Otherwise
        // WhenAllClosed checks for adverts again in its turn.
        return windows ? windows->WhenAllClosed() : engine::Promise<void>::Resolved();
    });
}

} // namespace

void WindowsController::Awake()
{
    CurrentScreen.Subscribe([](const engine::Handle<AbstractWindow>& window) {
        if (window) {
            engine::Log::Write(engine::LogLevel::Debug, "CurrentScreen " + window->GetGameObject().Name());
        }
    });
}

// Opens within the call and returns the window, or null when refused. If both flags are set,
// closeAllOther wins and nothing is minimised.
AbstractWindow* WindowsController::ScreenChange(const std::string& className, const Attach& attach,
    const Action& action, bool closeAllOther, bool minimizeTopScreen, const std::optional<LogParamsMap>& addLogParams,
    bool opensWhenBlocked)
{
    if (!IsRegistered(className)) {
        return nullptr;
    }
    if (!NewWindowsCreationAvailable && !opensWhenBlocked) {
        return nullptr;
    }
    // Checked before the others close or minimise: a refusal leaves the screen as it was.
    if (!WindowTemplates::Load(*WindowsHolder::PathOf(className))) {
        LogError("Screen '" + className + "' not found");
        return nullptr;
    }
    if (closeAllOther) {
        CloseAllScreensPromise("ScreenChange forse", true).Done();
    } else if (minimizeTopScreen) {
        MinimizeTopScreen();
    }
    return OpenScreen(className, attach, action, addLogParams);
}

AbstractWindow* WindowsController::OpenScreen(const std::string& className, const Attach& attach,
    const Action& action, const std::optional<LogParamsMap>& addLogParams)
{
    // The class must have passed IsRegistered before this point, since the path is dereferenced
    // without a test.
    AbstractWindow* window = Instantiate(*WindowsHolder::PathOf(className), attach);
    if (window == nullptr) {
        return nullptr;
    }
    // Pushed before the action runs, so the action finds Controller set and the window in
    // CurrentScreen. WindowOpenEvent comes last, so its listeners see what the action has
    // prepared.
    Push(*window, std::nullopt);
    if (addLogParams) {
        window->SetAdditionalLogParams(*addLogParams);
    }
    if (action) {
        action(*window);
    }
    WindowOpenEvent.Invoke(window);
    return window;
}

void WindowsController::Push(AbstractWindow& window, const std::optional<LogParamsMap>& addLogParams)
{
    _openWindowsStack.emplace_back(&window);
    // Set before CurrentScreen changes, so that its subscribers can already reach the controller
    // through the window.
    window.Controller = this;
    SetCurrentScreen(&window);
    if (addLogParams) {
        window.SetAdditionalLogParams(*addLogParams);
    }
}

// An unregistered class rejects the promise; blocked creation, or with closeAllOther a window that
// cannot close, resolves it with null. Callers must therefore test the window even on success.
engine::Promise<AbstractWindow*> WindowsController::ScreenChangeAsync(const std::string& className,
    const Attach& attach, const AsyncAction& action, bool closeAllOther, bool minimizeTopScreen, bool showLoader,
    const std::optional<LogParamsMap>& addLogParams)
{
    if (!IsRegistered(className)) {
        return engine::Promise<AbstractWindow*>::Rejected(
            std::make_exception_ptr(std::invalid_argument(UnregisteredWindowError(className))));
    }
    if (!NewWindowsCreationAvailable) {
        return engine::Promise<AbstractWindow*>::Resolved(nullptr);
    }
    if (!closeAllOther) {
        if (minimizeTopScreen) {
            MinimizeTopScreen();
        }
        return OpenScreenAsync(className, attach, action, showLoader, addLogParams);
    }
    // Every window must be able to close, not only the top one: a lower one
    // that cannot would hold the close-all, and the open, for ever.
    const auto open = OpenWindows();
    if (std::any_of(open.begin(), open.end(), [](AbstractWindow* window) { return !window->CanClose.Value(); })) {
        return engine::Promise<AbstractWindow*>::Resolved(nullptr);
    }
    // The controller may be destroyed while the windows close, so the continuation holds a handle
    // and gives null if it is gone. The arguments are captured by copy because the references may
    // be dead by then.
    engine::Handle<WindowsController> self(this);
    return CloseAllScreensPromise("ScreenChangeAsync", false).Then([self, className, attach, action, showLoader,
                                                                       addLogParams] {
        WindowsController* controller = self.Get();
        return controller == nullptr
            ? engine::Promise<AbstractWindow*>::Resolved(nullptr)
            : controller->OpenScreenAsync(className, attach, action, showLoader, addLogParams);
    });
}

// The template is read from the built-in resources, so the window is made at
// once; the initialiser's promise holds it back, inactive, until it resolves.
engine::Promise<AbstractWindow*> WindowsController::OpenScreenAsync(const std::string& className,
    const Attach& attach, const AsyncAction& action, bool showLoader, const std::optional<LogParamsMap>& addLogParams)
{
    const std::string* path = WindowsHolder::PathOf(className);
    AbstractWindow* made = path == nullptr ? nullptr : Instantiate(*path, attach);
    if (made == nullptr) {
        if (path != nullptr) {
            LogError("Prefab '" + *path + "' not found");
        }
        return engine::Promise<AbstractWindow*>::Rejected(NoPrefab());
    }
    made->GetGameObject().SetActive(false);
    // Unlike in OpenScreen, the action runs before the window is on the stack or in CurrentScreen.
    // Until its promise resolves, OpenWindows does not list the window.
    engine::Promise<void> ready = action ? action(*made) : engine::Promise<void>::Resolved();
    if (::Loader* loader = showLoader ? Game::Loader() : nullptr) {
        loader->ShowByPromise(ready, 0, true);
    }
    engine::Handle<WindowsController> self(this);
    engine::Handle<AbstractWindow> window(made);
    engine::Promise<AbstractWindow*> result;
    // On success the order is push, announce, activate, resolve: WindowOpenEvent listeners find
    // the window on the stack but not yet activated here, and the caller gets it once it is
    // active.
    ready.Done(
        [self, window, addLogParams, result]() mutable {
            WindowsController* controller = self.Get();
            // The controller or the window may have been destroyed while the initialiser ran.
            // Rejecting keeps the caller from waiting for ever.
            if (controller == nullptr || !window) {
                result.Reject(NoPrefab());
                return;
            }
            controller->Push(*window, addLogParams);
            controller->WindowOpenEvent.Invoke(window.Get());
            window->GetGameObject().SetActive(true);
            result.Resolve(window.Get());
        },
        [window, result](std::exception_ptr error) mutable {
            // The window was never pushed or announced, so destroying its object is enough: there
            // is no stack entry to remove and no close to report.
            if (window) {
                engine::Object::Destroy(&window->GetGameObject());
            }
            result.Reject(error);
        });
    return result;
}

AbstractWindow* WindowsController::Instantiate(const std::string& path, const Attach& attach)
{
    // The attacher gets the root of the new copy and returns the component that acts as its
    // window. Null here means that the template did not load.
    std::optional<engine::Template> found = WindowTemplates::Load(path);
    return found ? &attach(found->Instantiate(&Holder())) : nullptr;
}

// A class missing from the registry is a caller's mistake: logged, never thrown through a promise chain.
bool WindowsController::IsRegistered(const std::string& className)
{
    if (WindowsHolder::PathOf(className) != nullptr) {
        return true;
    }
    LogError(UnregisteredWindowError(className));
    return false;
}

// Parent of new windows; the controller's own object serves when no HOLDER is set.
engine::GameObject& WindowsController::Holder() { return HOLDER != nullptr ? *HOLDER : GetGameObject(); }

void WindowsController::RaiseHolder(bool top)
{
    engine::GameObject& holder = Holder();
    if (top) {
        // Only the first raise saves the index. From index 2, two raises still save 2; lowering
        // then restores 2 and empties the value, so a second lowering does nothing.
        if (!_holderIndex) {
            _holderIndex = holder.GetSiblingIndex();
        }
        holder.SetAsLastSibling();
    } else if (_holderIndex) {
        holder.SetSiblingIndex(*std::exchange(_holderIndex, std::nullopt));
    }
}

void WindowsController::CloseTopScreen()
{
    // Destroyed windows go first, so the handle at back() is alive and can be used below without a
    // test.
    ClearEmptyScreensIfAny();
    if (_openWindowsStack.empty()) {
        return;
    }
    // A window that cannot close stays on the stack: off it, it would stay on
    // screen and keep catching touches with no way to reach it.
    AbstractWindow* top = _openWindowsStack.back().Get();
    if (!top->CanClose.Value()) {
        return;
    }
    // Off the stack first, so that the window below comes back at once even
    // while this one still plays its closing; its removal then finds nothing
    // to announce, so the last close is announced here.
    engine::Handle<AbstractWindow> closing = _openWindowsStack.back();
    _openWindowsStack.pop_back();
    top->Close();
    OnTopScreenClose();
    if (_openWindowsStack.empty()) {
        // Read through the handle because Close may already have destroyed the window; listeners
        // must then accept null.
        WindowClosedAllEvent.Invoke(closing.Get());
    }
}

void WindowsController::MinimizeTopScreen()
{
    ClearEmptyScreensIfAny();
    if (!_openWindowsStack.empty()) {
        // The window keeps its place on the stack and in CurrentScreen. OnTopScreenClose maximises
        // it when it is on top again.
        _openWindowsStack.back()->Minimize();
    }
}

// Closes the windows that can close and keeps the others. With first, second and third stacked and
// only second unable to close, third and first close, then second is maximised and becomes
// current. While creation is blocked nothing closes.
void WindowsController::CloseAllScreens(std::string_view tag)
{
    engine::Log::Write(engine::LogLevel::Info, "CloseAllScreens " + std::string(tag));
    if (!NewWindowsCreationAvailable) {
        return;
    }
    // The stack is emptied before the closes, so RemoveFromController finds none of these windows
    // on it: it raises WindowClosedEvent for them but neither maximises a neighbour nor announces
    // the last close, which is done once at the end.
    auto windows = std::move(_openWindowsStack);
    _openWindowsStack.clear();
    for (auto it = windows.rbegin(); it != windows.rend(); ++it) {
        if (AbstractWindow* window = it->Get(); window != nullptr && !window->CanClose.Value()) {
            // Walking from the top and inserting at the front keeps the old order, and leaves a
            // window opened during one of the closes above those kept.
            _openWindowsStack.insert(_openWindowsStack.begin(), *it);
        } else if (window != nullptr) {
            window->Close();
        }
    }
    OnTopScreenClose();
    if (_openWindowsStack.empty()) {
        WindowClosedAllEvent.Invoke(nullptr);
    }
}

engine::Promise<void> WindowsController::CloseAllScreensPromise(std::string_view tag, bool force)
{
    engine::Log::Write(engine::LogLevel::Debug, "CloseAllScreensPromise " + std::string(tag));
    // Resolved here without closing anything, so a resolved promise alone does not prove that the
    // stack is empty.
    if (!NewWindowsCreationAvailable) {
        return engine::Promise<void>::Resolved();
    }
    engine::Promise<void> done;
    CloseAllUntilEmpty(force, done);
    return done;
}

// Each round closes the whole stack, waits for all the close promises, then clears CurrentScreen
// and announces it. If a window has become current by the time of the check, another round starts
// with the same promise, so the caller waits for the last one.
void WindowsController::CloseAllUntilEmpty(bool force, engine::Promise<void> done)
{
    engine::Handle<WindowsController> self(this);
    auto closed = engine::Promise<void>::All(CloseAllPass(force));
    closed
        .Then([self, force] {
            if (WindowsController* controller = self.Get()) {
                controller->SetCurrentScreen(nullptr);
                controller->WindowClosedAllEvent.Invoke(nullptr);
            }
            // The unforced close waits before the check, so windows opened in reaction to the
            // close are caught by another round. The forced one goes straight on.
            return force ? engine::Promise<void>::Resolved() : Utils::NextFrame(2);
        })
        .Done([self, force, done]() mutable {
            WindowsController* controller = self.Get();
            if (controller != nullptr && controller->CurrentScreen.Value()) {
                controller->CloseAllUntilEmpty(force, done);
            } else if (done.IsPending()) {
                done.Resolve();
            }
        });
}

std::vector<engine::Promise<void>> WindowsController::CloseAllPass(bool force)
{
    std::vector<engine::Promise<void>> closing;
    // Each window leaves the stack before it is asked to close. Its removal then does not maximise
    // the window below, which is about to close as well.
    while (!_openWindowsStack.empty()) {
        engine::Handle<AbstractWindow> window = _openWindowsStack.back();
        _openWindowsStack.pop_back();
        if (!window) {
            continue;
        }
        if (force) {
            window->CanClose.SetValue(true);
        }
        // Taken before the close is asked for, as a window that closes at once may be gone
        // afterwards.
        closing.push_back(window->ClosePromise());
        window->CloseWhenCan();
    }
    return closing;
}

// Takes a closed window off the stack and tells the listeners. WindowClosedEvent is raised even
// for a window that is no longer stacked; the steps after it are skipped then, because the method
// that popped the window has taken them over.
void WindowsController::RemoveFromController(AbstractWindow* window)
{
    if (window == nullptr) {
        return;
    }
    // Listeners of the close already see the stack without the window.
    ClearEmptyScreensIfAny();
    auto found = std::find(_openWindowsStack.begin(), _openWindowsStack.end(), engine::Handle<AbstractWindow>(window));
    const bool onStack = found != _openWindowsStack.end();
    // Worked out before the erase, which makes the iterator invalid.
    const bool wasTop = onStack && found + 1 == _openWindowsStack.end();
    if (onStack) {
        _openWindowsStack.erase(found);
        // Windows destroyed without a close may lie below; left there, the
        // stack would empty later without announcing it.
        ClearEmptyScreensIfAny();
    }
    WindowClosedEvent.Invoke(window);
    if (!onStack) {
        return;
    }
    if (_openWindowsStack.empty()) {
        SetCurrentScreen(nullptr);
        WindowClosedAllEvent.Invoke(window);
    }
    // Closing a lower window leaves the top as it is, so nothing needs to be maximised.
    if (wasTop) {
        OnTopScreenClose();
    }
}

void WindowsController::ClearEmptyScreensIfAny()
{
    // Stops at the first live window. Empty handles below it stay until they reach the top, so
    // code that walks the stack must test each one.
    while (!_openWindowsStack.empty() && !_openWindowsStack.back()) {
        _openWindowsStack.pop_back();
    }
}

void WindowsController::OnTopScreenClose()
{
    ClearEmptyScreensIfAny();
    if (_openWindowsStack.empty()) {
        SetCurrentScreen(nullptr);
        return;
    }
    AbstractWindow* top = _openWindowsStack.back().Get();
    // Comes before CurrentScreen changes, so its subscribers see the window already restored.
    top->Maximize();
    SetCurrentScreen(top);
}

void WindowsController::SetCurrentScreen(AbstractWindow* window) { CurrentScreen.SetValue(window); }

// A full-screen advert covers the game as a window does: the screen is free
// once neither shows.
engine::Promise<void> WindowsController::WhenAllClosed()
{
    engine::Handle<WindowsController> self(this);
    if (!CurrentScreen.Value()) {
        return WindowsAfterAdvert(self);
    }
    engine::Promise<void> closed;
    // Shared because the handler has to dispose of a subscription that exists only after Subscribe
    // returns.
    auto subscription = std::make_shared<engine::Disposable>();
    *subscription = WindowClosedAllEvent.Subscribe([closed, subscription](AbstractWindow*) mutable {
        subscription->Dispose();
        if (closed.IsPending()) {
            closed.Resolve();
        }
    });
    // An advert may have started by the time the windows close. WindowsAfterAdvert then returns to
    // WhenAllClosed, and the two alternate until neither a window nor an advert shows.
    return closed.Then([self] { return WindowsAfterAdvert(self); });
}

// The queue moves on only through its entries' own continuations: asking it for
// the next entry on a timer would start entries while a window is still open.
engine::Promise<void> WindowsController::WhenAllOpenedAndThenClosed()
{
    // Starts the server window queue, then waits until the controller is free with no current
    // window. A map change or the loss of the controller rejects the promise instead, so callers
    // must handle both ends.
    engine::Promise<void> result;
    auto mapChange = std::make_shared<engine::Disposable>();
    if (Game::MapLoader != nullptr) {
        *mapChange = Game::MapLoader->MapChangeEvent.Subscribe([result, mapChange](const UserMap*) mutable {
            mapChange->Dispose();
            if (result.IsPending()) {
                result.Reject();
            }
        });
    }
    engine::Promise<void> started = Game::ServerWindowsController != nullptr
        ? Game::ServerWindowsController->CheckQueue(true)
        : engine::Promise<void>::Resolved();
    engine::Handle<WindowsController> self(this);
    started
        .Then([self, result] {
            // The wait must also end once a map change has settled the result or the controller is
            // gone; otherwise it would go on polling with nobody to answer.
            return engine::Waits::Until([self, result] {
                WindowsController* controller = self.Get();
                return !result.IsPending() || controller == nullptr
                    || (controller->IsFree() && !controller->CurrentScreen.Value());
            });
        })
        .Done([self, result, mapChange]() mutable {
            // Dropped before the result settles, so no later map change reaches this wait.
            mapChange->Dispose();
            if (!result.IsPending()) {
                return;
            }
            if (self) {
                result.Resolve();
            } else {
                result.Reject();
            }
        });
    return result;
}

std::vector<AbstractWindow*> WindowsController::OpenWindows() const
{
    std::vector<AbstractWindow*> open;
    OpenWindowsInto(open);
    return open;
}

void WindowsController::OpenWindowsInto(std::vector<AbstractWindow*>& open) const
{
    // The caller's vector is overwritten, so it can be reused between calls. Windows come bottom
    // first, without those destroyed or already closed but still stacked.
    open.clear();
    for (const auto& window : _openWindowsStack) {
        if (AbstractWindow* alive = window.Get(); alive != nullptr && !alive->WasClose()) {
            open.push_back(alive);
        }
    }
}

engine::Disposable WindowsController::SubscribeOpened(Handler handler)
{
    return WindowOpenEvent.Subscribe([handler = std::move(handler)](AbstractWindow* window) { handler(window); });
}

engine::Disposable WindowsController::SubscribeClosed(Handler handler)
{
    return WindowClosedEvent.Subscribe([handler = std::move(handler)](AbstractWindow* window) { handler(window); });
}

void WindowsController::Update()
{
    engine::EventSystem* events = engine::EventSystem::Current();
    // A current window that refuses the back key swallows it here, so the steps for an empty
    // screen do not run behind it either.
    if (AnyCurrentRefusesBack() || events == nullptr || !events->IsBackKeyDown()) {
        return;
    }
    OnBackKey();
}

bool WindowsController::AnyCurrentRefusesBack() const
{
    AbstractWindow* current = CurrentScreen.Value().Get();
    return current != nullptr && (!current->CanClose.Value() || !current->CanCloseByBackButton);
}

void WindowsController::OnBackKey()
{
    // Until the game has loaded, the key quits at once without asking.
    if (!Game::IsLoaded.Value()) {
        Game::Quit();
        return;
    }
    ClearEmptyScreensIfAny();
    if (_openWindowsStack.empty()) {
        OnBackKeyWithoutWindows();
        return;
    }
    AbstractWindow* current = CurrentScreen.Value().Get();
    if (current == nullptr) {
        OnBackKeyWithoutWindows();
        return;
    }
    // A press during the opening, or while the window cannot close, is dropped and not kept for
    // later.
    if (!current->IsOpening() && current->CanClose.Value()) {
        current->Back();
    }
}

namespace {

// With no window open, the back key first folds the friends panel, then takes
// a player visiting another place home, as the HUD's home button would.
bool BackKeyOnHud(const MapBase* map)
{
    ::HUD* hud = Game::HUD.Get();
    // Without a HUD or its content the key is not used here, and the caller goes on to its next
    // step.
    HudContent* content = hud != nullptr ? hud->Content.Get() : nullptr;
    if (content == nullptr) {
        return false;
    }
    if (FriendsPanel* friends = content->Friends.Get(); friends != nullptr && !friends->IsHided()) {
        friends->Hide();
        return true;
    }
    // Only a map that is both a farm and home counts as being home. On a farm with IsHome false,
    // or on a map that is no farm, the home button is pressed.
    if (map == nullptr || (map->IsFarm() && map->IsHome())) {
        return false;
    }
    engine::Button* home = content->homeButton ? content->homeButton->GetComponent<engine::Button>() : nullptr;
    if (home == nullptr) {
        return false;
    }
    // Sent through the button's own click, so its subscribers run just as for a real press.
    home->OnClick().OnNext(engine::Unit{});
    return true;
}

} // namespace

// Offers the key to the working editor, the farm editor's menu, the HUD and the exit window in
// that order; the first that takes it ends the search.
void WindowsController::OnBackKeyWithoutWindows()
{
    MapBase* map = Game::Map();
    EditorController* editor = map != nullptr ? map->Editor.get() : nullptr;
    if (editor != nullptr && editor->IsWorking()) {
        const TutorController* tutor = Game::Tutor();
        // In the main tutorial the key is used up but the editor keeps working. A farm editor
        // build cancels regardless of the tutorial.
        if (BuildSettings::IsFarmEditor() || tutor == nullptr || !tutor->IsMainTutor()) {
            editor->Cancel();
        }
        return;
    }
    if (BuildSettings::IsFarmEditor()) {
        MainMenuWindow::Of(*this);
        return;
    }
    if (BackKeyOnHud(map)) {
        return;
    }
    ::Loader* loader = Game::Loader();
    // The exit window needs a loader that exists and is not showing; without one the key does
    // nothing.
    if (loader != nullptr && !loader->IsShowing()) {
        ExitWindow::Of(*this);
    }
}
