#include "UI/ServerWindowsController.h"

#include "Game.h"
#include "Map/MapBase.h"
#include "Tutors/TutorController.h"
#include "UI/Screens/UpdateAvailableWindow.h"
#include "UI/WindowsSystem/Components/WindowsController.h"
#include "Utils/Utils.h"

#include "engine/core/Log.h"

#include <algorithm>
#include <charconv>
#include <optional>

namespace {

void Info(const std::string& text) { engine::Log::Write(engine::LogLevel::Info, ServerWindowsController::TAG + text); }
void Error(const std::string& text) { engine::Log::Write(engine::LogLevel::Error, ServerWindowsController::TAG + text); }

// The whole text as a 32-bit integer, else none.
std::optional<int> ToInt(const std::string& text)
{
    int value = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size() || text.empty()) {
        return std::nullopt;
    }
    return value;
}

std::string Joined(const std::vector<std::string>& entries)
{
    std::string text;
    for (const std::string& entry : entries) {
        text += (text.empty() ? "" : "; ") + entry;
    }
    return text;
}

void AppendNew(std::vector<std::string>& list, const std::vector<std::string>& names)
{
    for (const std::string& name : names) {
        if (std::find(list.begin(), list.end(), name) == list.end()) {
            list.push_back(name);
        }
    }
}

void ResolvePending(engine::Promise<void>& promise)
{
    if (promise.IsPending()) {
        promise.Resolve();
    }
}

} // namespace

ServerWindowsController::ServerWindowsController() { RegisterHandlers(); }

ServerWindowsController::~ServerWindowsController() { DropWatches(); }

engine::Event<>& ServerWindowsController::OnUpdated()
{
    static engine::Event<> updated;
    return updated;
}

void ServerWindowsController::Update(const std::vector<std::string>& names)
{
    TutorController* tutor = Game::Tutor();
    if (_started && tutor != nullptr && tutor->IsMainTutor()) {
        return;
    }
    ClearQueue();
    _queueDeferred = engine::Promise<void>();
    AppendNew(_queue, names);
    OnUpdated().Invoke();
    Info("Get window queue [" + Joined(_queue) + "]");
    WindowsController* windows = Game::Windows();
    if (!_started || windows == nullptr) {
        return;
    }
    std::weak_ptr<ServerWindowsController> weak = weak_from_this();
    windows->WhenAllClosed().Done([weak] {
        if (auto self = weak.lock()) {
            self->CheckQueue(true).Done();
        }
    });
}

void ServerWindowsController::UpdateOnIdle(const std::vector<std::string>& names)
{
    ClearQueueOnIdle();
    _queueOnIdleDeferred = engine::Promise<void>();
    AppendNew(_queueOnIdle, names);
    OnUpdated().Invoke();
    Info("Get window queue on idle [" + Joined(_queueOnIdle) + "]");
}

void ServerWindowsController::ClearQueue()
{
    Info("Clear queue");
    _queue.clear();
    ResolvePending(_queueDeferred);
}

void ServerWindowsController::ClearQueueOnIdle()
{
    Info("Clear queue on idle");
    _queueOnIdle.clear();
    ResolvePending(_queueOnIdleDeferred);
}

engine::Promise<void> ServerWindowsController::CheckQueue(bool onInit)
{
    engine::Log::Write(engine::LogLevel::Debug, "CheckQueue");
    _started = true;
    if (!_queueDeferred.IsPending()) {
        _queueDeferred = engine::Promise<void>();
    }
    engine::Promise<void> deferred = _queueDeferred;
    if (_queue.empty()) {
        Info("Queue end");
        ResolvePending(_queueDeferred);
        CheckQueueOnIdle(true).Done();
        return deferred;
    }
    std::string entry = _queue.front();
    _queue.erase(_queue.begin());
    std::weak_ptr<ServerWindowsController> weak = weak_from_this();
    Call(entry, [weak, onInit] {
        if (auto self = weak.lock()) {
            self->CheckQueue(onInit).Done();
        }
    });
    return deferred;
}

engine::Promise<void> ServerWindowsController::CheckQueueOnIdle(bool fromCheckQueue)
{
    engine::Log::Write(engine::LogLevel::Debug, "CheckQueueOnIdle");
    if (!_queueOnIdleDeferred.IsPending()) {
        _queueOnIdleDeferred = engine::Promise<void>();
    }
    engine::Promise<void> deferred = _queueOnIdleDeferred;
    if (_queueOnIdle.empty()) {
        Info("Queue on idle end");
        ResolvePending(_queueOnIdleDeferred);
        return deferred;
    }
    std::string entry = _queueOnIdle.front();
    _queueOnIdle.erase(_queueOnIdle.begin());
    std::weak_ptr<ServerWindowsController> weak = weak_from_this();
    Call(entry, [weak, fromCheckQueue] {
        auto self = weak.lock();
        if (self != nullptr && !fromCheckQueue) {
            self->CheckQueueOnIdle(false).Done();
        }
    });
    return deferred;
}

void ServerWindowsController::Dispose()
{
    _started = false;
    if (_queueDeferred.IsPending()) {
        ClearQueue();
    }
    _queueDeferred = engine::Promise<void>();
}

// Arguments come from the server: an entry whose arguments do not fit its
// handler is logged and skipped, never run with made-up values.
void ServerWindowsController::Call(const std::string& entry, OnHide onHide)
{
    if (entry.empty()) {
        Error("Not Implenented Method: " + entry);
        onHide();
        return;
    }
    const std::vector<std::string_view> pieces = Utils::Split(entry, ':');
    const std::vector<std::string> parts(pieces.begin(), pieces.end());
    const std::string name = parts.front() + "_Action";
    Info("Call " + entry);
    auto found = _handlers.find(name);
    if (found == _handlers.end()) {
        Error("No method " + name);
        onHide();
        return;
    }
    const Handler& handler = found->second;
    if (parts.size() - 1 != handler.ArgumentCount) {
        Error("Can't convert parametres to needType " + name + " takes " + std::to_string(handler.ArgumentCount)
            + " arguments, not " + std::to_string(parts.size() - 1));
        onHide();
        return;
    }
    std::vector<int> arguments;
    for (std::size_t i = 1; i < parts.size(); ++i) {
        std::optional<int> value = ToInt(parts[i]);
        if (!value) {
            Error("Can't convert parametres to needType '" + parts[i] + "' is not a 32-bit integer");
            onHide();
            return;
        }
        arguments.push_back(*value);
    }
    handler.Run(std::move(onHide), arguments);
}

void ServerWindowsController::Continue(const OnHide& onHide, const char* warning)
{
    onHide();
    if (warning != nullptr) {
        engine::Log::Write(engine::LogLevel::Warning, warning);
    }
}

void ServerWindowsController::RegisterHandlers()
{
    auto plain = [this](OnHide onHide, const std::vector<int>&) { Continue(onHide); };
    auto unimplemented = [this](OnHide onHide, const std::vector<int>&) { Continue(onHide, "not implemented method"); };
    _handlers = {
        {"notif_rwrd_Action", {0, unimplemented}},
        {"per_day_offer_Action", {1, unimplemented}},
        {"new_version_Action", {0, plain}},
        {"notify_Action", {0, plain}},
        {"update_available_Action", {0, [this](OnHide onHide, const std::vector<int>&) { UpdateAvailable(onHide); }}},
        {"move_Action",
            {2, [this](OnHide onHide, const std::vector<int>& at) { MoveCamera(std::move(onHide), at[0], at[1]); }}},
    };
}

void ServerWindowsController::UpdateAvailable(OnHide onHide)
{
    if (UpdateAvailableWindow::Of(true) == nullptr) {
        onHide();
        return;
    }
    AddListenerForClass("UpdateAvailableWindow", std::move(onHide));
}

// The list goes on once, when the camera has arrived (or at once without a map to move).
void ServerWindowsController::MoveCamera(OnHide onHide, int isoX, int isoY)
{
    MapBase* map = Game::Map();
    IsoViewPort* viewPort = map != nullptr ? map->ViewPort.Get() : nullptr;
    if (viewPort == nullptr) {
        onHide();
        return;
    }
    viewPort->ZoomAndMove(1.0f, IsoCell{isoX, isoY}, 0.6f).Done([onHide] { onHide(); }, [onHide](std::exception_ptr) {
        onHide();
    });
}

void ServerWindowsController::AddListenerForClass(const std::string& className, OnHide onHide)
{
    WindowsController* windows = Game::Windows();
    if (windows == nullptr) {
        onHide();
        return;
    }
    DropWatches();
    std::weak_ptr<ServerWindowsController> weak = weak_from_this();
    engine::Handle<WindowsController> controller(windows);
    _watches.push_back(windows->WindowClosedEvent.Subscribe([weak, controller, className, onHide](AbstractWindow* w) {
        auto self = weak.lock();
        if (self == nullptr || w == nullptr || w->ClassName() != className) {
            return;
        }
        self->DropWatches();
        if (WindowsController* alive = controller.Get()) {
            alive->WhenAllClosed().Done(onHide);
        }
    }));
    _watches.push_back(windows->WindowSomeAction.Subscribe([weak, className](AbstractWindow* w) {
        auto self = weak.lock();
        if (self != nullptr && w != nullptr && w->ClassName() == className) {
            self->DropWatches();
            OnWindowAction();
        }
    }));
    _watches.push_back(OnUpdated().Subscribe([weak] {
        if (auto self = weak.lock()) {
            self->DropWatches();
        }
    }));
}

void ServerWindowsController::DropWatches()
{
    auto watches = std::move(_watches);
    _watches.clear();
    for (engine::Disposable& watch : watches) {
        watch.Dispose();
    }
}

void ServerWindowsController::OnWindowAction()
{
    if (Game::ServerWindowsController != nullptr) {
        Game::ServerWindowsController->ClearQueue();
    }
}
