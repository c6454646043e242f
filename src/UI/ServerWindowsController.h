#pragma once
// The server's window queue: lists of entries ("name:int:int…") that the
// server wants shown at start-up and when the player is idle. Each entry runs
// the handler "name_Action", which opens its window (or nothing, when it cannot
// now) and continues with the next entry once that window has closed.

#include "engine/core/Disposable.h"
#include "engine/core/Event.h"
#include "engine/core/Promise.h"

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

class ServerWindowsController : public std::enable_shared_from_this<ServerWindowsController> {
public:
    using OnHide = std::function<void()>;
    static constexpr const char* TAG = "[ServerWindowsController] ";

    ServerWindowsController();
    virtual ~ServerWindowsController();

    // Raised whenever a new list arrives; ends the watches of the running entry.
    static engine::Event<>& OnUpdated();

    // Plays the start-up list from its head; resolved when it is played through or cleared.
    virtual engine::Promise<void> CheckQueue(bool onInit);
    engine::Promise<void> CheckQueueOnIdle(bool fromCheckQueue);
    // A new start-up list (duplicates dropped); played at once when all windows
    // close, once the list has been started.
    virtual void Update(const std::vector<std::string>& names);
    virtual void UpdateOnIdle(const std::vector<std::string>& names);
    void ClearQueue();
    void ClearQueueOnIdle();
    // Stops the start-up list for a reload; the idle list stays.
    virtual void Dispose();

    // Runs one entry; `onHide` continues the list.
    void Call(const std::string& entry, OnHide onHide);
    // Ends the entry when a window of the class leaves the controller (and all
    // windows have closed); a main action in it drops the rest of the list.
    void AddListenerForClass(const std::string& className, OnHide onHide);
    // The player acted in a window of the list: the rest of the start-up list is dropped.
    static void OnWindowAction();

    const std::vector<std::string>& QueueReadOnly() const { return _queue; }
    const std::vector<std::string>& QueueOnIdleReadOnly() const { return _queueOnIdle; }
    bool IsStartWindowsShowed() const { return _queue.empty(); }
    bool Started() const { return _started; }
    engine::Promise<void> QueueDeferred() const { return _queueDeferred; }

private:
    struct Handler {
        std::size_t ArgumentCount;
        std::function<void(OnHide, const std::vector<int>&)> Run;
    };

    void RegisterHandlers();
    void Continue(const OnHide& onHide, const char* warning = nullptr);
    void DropWatches();
    void UpdateAvailable(OnHide onHide);
    void MoveCamera(OnHide onHide, int isoX, int isoY);

    std::vector<std::string> _queue;
    bool _started = false;
    engine::Promise<void> _queueDeferred;
    std::vector<std::string> _queueOnIdle;
    engine::Promise<void> _queueOnIdleDeferred;
    std::map<std::string, Handler> _handlers;
    std::vector<engine::Disposable> _watches;
};
