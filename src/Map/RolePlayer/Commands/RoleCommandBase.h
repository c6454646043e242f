#pragma once
// One command of a character's queue: it waits in the queue, runs when it
// reaches the head, and settles ExecutePromise when it completes (resolved) or
// is cancelled (rejected with "ForceComplete").

#include "engine/core/Promise.h"

#include <memory>

class BaseCommandController;
class IsoMovableLogic;
class IsoObject;

class RoleCommandBase : public std::enable_shared_from_this<RoleCommandBase> {
public:
    enum class Status { StatusInQueue, StatusRunning, StatusComplete, StatusCanceled, StatusDisposed };

    static constexpr const char* FORCE_COMPLETE = "ForceComplete";

    explicit RoleCommandBase(BaseCommandController& controller) : Controller(&controller) {}
    virtual ~RoleCommandBase() = default;
    RoleCommandBase(const RoleCommandBase&) = delete;
    RoleCommandBase& operator=(const RoleCommandBase&) = delete;

    engine::Promise<void> ExecutePromise;
    Status CommandStatus = Status::StatusInQueue;

    // The object the command acts on, if any.
    virtual const IsoObject* Target() const { return nullptr; }
    // A higher priority is queued before waiting commands of a lower one.
    virtual int Priority() const { return 0; }
    // Asked at the head of the queue; false drops the command.
    virtual bool CanExecute() const { return true; }

    void Run();
    // Resolves the promise and lets the queue go on.
    void SetComplete();
    // Rejects the promise; whoever cancels also takes the command out.
    virtual void ForceComplete();
    void Dispose();

protected:
    virtual void Execute() = 0;
    // Rejects the promise with the error and lets the queue go on.
    void SetFailed(const std::exception_ptr& error);
    bool IsRunning() const { return CommandStatus == Status::StatusRunning; }
    // The movement logic of the queue's character; null without one.
    IsoMovableLogic* CharacterLogic() const;
    // Walks the character up to the object, taking long paths fast; the character's logic must be there.
    engine::Promise<void> WalkTo(IsoMovableLogic& logic, const IsoObject& target) const;

    BaseCommandController* Controller;

private:
    // Settles the promise (rejected with a non-null error) and lets the queue go on.
    void Finish(const std::exception_ptr& error);
};
