/*
 * Takes a command from Run through Execute to its end: SetComplete resolves the promise and lets
 * the queue go on, while ForceComplete rejects it and leaves the queue to its caller.
 */
#include "Map/RolePlayer/Commands/RoleCommandBase.h"

#include "GameLogger.h"
#include "Map/Components/MapObjectPersComponent.h"
#include "Map/RolePlayer/CommandControllers/BaseCommandController.h"

#include <stdexcept>

MapObjectPersComponent* RoleCommandBase::PersComponent() const
{
    return Controller != nullptr ? Controller->PersComponent : nullptr;
}

PlayerMoveLogic* RoleCommandBase::MoveLogic() const
{
    const MapObjectPersComponent* character = PersComponent();
    return character != nullptr ? character->MovableLogic() : nullptr;
}

void RoleCommandBase::LogExecute() const { GameLogger::debug(TAG() + "run command"); }

void RoleCommandBase::SetComplete()
{
    if (IsEnd()) {
        return;
    }
    // The queue may drop the last owner of this command.
    const std::shared_ptr<RoleCommandBase> self = shared_from_this();
    // The status changes before the promise settles, so a handler that calls SetComplete again
    // returns at the IsEnd check.
    Status = CommandStatus::StatusComplete;
    if (ExecutePromise.IsPending()) {
        ExecutePromise.Resolve();
    }
    Controller->RunNext();
}

void RoleCommandBase::ForceComplete()
{
    Status = CommandStatus::StatusCanceled;
    if (ExecutePromise.IsPending()) {
        ExecutePromise.Reject(std::make_exception_ptr(std::runtime_error(FORCE_COMPLETE)));
    }
}

void RoleCommandBase::Run()
{
    LogExecute();
    Status = CommandStatus::StatusRunning;
    Execute();
}

void RoleCommandBase::Dispose()
{
    // Only a running command is cancelled here; one still waiting gets the disposed status and its
    // promise stays unsettled.
    if (IsRunning()) {
        ForceComplete();
    }
    Status = CommandStatus::StatusDisposed;
}
