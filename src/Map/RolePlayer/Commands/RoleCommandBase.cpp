#include "Map/RolePlayer/Commands/RoleCommandBase.h"

#include "Map/RolePlayer/CommandControllers/BaseCommandController.h"

#include <stdexcept>

void RoleCommandBase::Run()
{
    CommandStatus = Status::StatusRunning;
    Execute();
}

void RoleCommandBase::SetComplete()
{
    if (CommandStatus != Status::StatusRunning) {
        return;
    }
    CommandStatus = Status::StatusComplete;
    // The queue may drop the last owner of this command.
    const std::shared_ptr<RoleCommandBase> self = shared_from_this();
    if (ExecutePromise.IsPending()) {
        ExecutePromise.Resolve();
    }
    Controller->OnCommandComplete(*this);
}

void RoleCommandBase::SetFailed(const std::exception_ptr& error)
{
    if (CommandStatus != Status::StatusRunning) {
        return;
    }
    CommandStatus = Status::StatusComplete;
    const std::shared_ptr<RoleCommandBase> self = shared_from_this();
    if (ExecutePromise.IsPending()) {
        ExecutePromise.Reject(error);
    }
    Controller->OnCommandComplete(*this);
}

void RoleCommandBase::ForceComplete()
{
    CommandStatus = Status::StatusCanceled;
    if (ExecutePromise.IsPending()) {
        ExecutePromise.Reject(std::make_exception_ptr(std::runtime_error(FORCE_COMPLETE)));
    }
}

void RoleCommandBase::Dispose()
{
    if (CommandStatus == Status::StatusRunning || CommandStatus == Status::StatusInQueue) {
        ForceComplete();
    }
    CommandStatus = Status::StatusDisposed;
}
