#include "Map/RolePlayer/Commands/RoleCommandBase.h"

#include "IsoEngine/IsoMovableLogic.h"
#include "Map/Components/MapObjectPersComponent.h"
#include "Map/MapObject.h"
#include "Map/RolePlayer/CommandControllers/BaseCommandController.h"

#include <stdexcept>

void RoleCommandBase::Run()
{
    CommandStatus = Status::StatusRunning;
    Execute();
}

void RoleCommandBase::SetComplete() { Finish(nullptr); }

void RoleCommandBase::SetFailed(const std::exception_ptr& error) { Finish(error); }

void RoleCommandBase::Finish(const std::exception_ptr& error)
{
    if (CommandStatus != Status::StatusRunning) {
        return;
    }
    CommandStatus = Status::StatusComplete;
    // The queue may drop the last owner of this command.
    const std::shared_ptr<RoleCommandBase> self = shared_from_this();
    if (ExecutePromise.IsPending()) {
        if (error != nullptr) {
            ExecutePromise.Reject(error);
        } else {
            ExecutePromise.Resolve();
        }
    }
    Controller->OnCommandComplete(*this);
}

IsoMovableLogic* RoleCommandBase::CharacterLogic() const
{
    const MapObjectPersComponent* character = Controller->PersComponent;
    return character != nullptr && character->MapObject != nullptr ? character->MapObject->MovableLogic() : nullptr;
}

engine::Promise<void> RoleCommandBase::WalkTo(IsoMovableLogic& logic, const IsoObject& target) const
{
    return logic.FindPathAndMoveFast(target, Controller->PersComponent->PathLengthToPortal);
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
