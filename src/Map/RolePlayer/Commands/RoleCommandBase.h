#pragma once
// One command of a character's queue. It waits in the queue, runs when it
// reaches the head, and settles ExecutePromise once: resolved when it
// completes, rejected with "ForceComplete" when it is cancelled. A command is
// only ever queued on the controller it was built for.

#include "engine/core/Promise.h"

#include <cstdint>
#include <memory>
#include <string>
#include <utility>

class BaseCommandController;
class MapObjectPersComponent;
class PlayerMoveLogic;

class RoleCommandBase : public std::enable_shared_from_this<RoleCommandBase> {
public:
    enum class CommandStatus : std::int32_t {
        StatusInQueue = 0,
        StatusRunning = 1,
        StatusComplete = 2,
        StatusCanceled = 3,
        StatusDisposed = 4,
    };

    static constexpr const char* FORCE_COMPLETE = "ForceComplete";

    explicit RoleCommandBase(BaseCommandController& controller) : Controller(&controller) {}
    virtual ~RoleCommandBase() = default;
    RoleCommandBase(const RoleCommandBase&) = delete;
    RoleCommandBase& operator=(const RoleCommandBase&) = delete;

    CommandStatus Status = CommandStatus::StatusInQueue;
    BaseCommandController* Controller;
    engine::Promise<void> ExecutePromise;

    bool IsInQueue() const { return Status == CommandStatus::StatusInQueue; }
    bool IsRunning() const { return Status == CommandStatus::StatusRunning; }
    bool IsEnd() const { return Status > CommandStatus::StatusRunning; }
    // The controller's character, or null once it is gone.
    MapObjectPersComponent* PersComponent() const;

    // What the command is about, compared by identity only (a map object as an
    // IsoObject, or the script command of an NPC step); null for none.
    virtual const void* Target() const { return nullptr; }
    virtual std::string Name() const { return "none"; }
    virtual std::string TAG() const { return "[COMMAND " + Name() + "] "; }
    // A higher priority overtakes waiting commands of a lower one.
    virtual int Priority() const { return 1; }
    // Asked at the head of the queue; false drops the command.
    virtual bool CanExecute() const { return true; }
    virtual void LogExecute() const;
    // Resolves the promise, then lets the queue go on. An ended command does not end again.
    virtual void SetComplete();
    // Rejects the promise with "ForceComplete"; whoever cancels also removes the command.
    virtual void ForceComplete();

    void Run();
    void Dispose();

protected:
    virtual void Execute() = 0;
    // The character's movement logic, or null.
    PlayerMoveLogic* MoveLogic() const;
    // Wraps f so that it runs on the command only while the command lives and runs.
    template <typename Self, typename F>
    static auto WhileRunning(Self& self, F f)
    {
        const std::weak_ptr<Self> weak = std::static_pointer_cast<Self>(self.shared_from_this());
        return [weak, f = std::move(f)](auto&&... args) {
            if (const std::shared_ptr<Self> alive = weak.lock(); alive != nullptr && alive->IsRunning()) {
                f(*alive, std::forward<decltype(args)>(args)...);
            }
        };
    }
};
