#include "Map/RolePlayer/Commands/GoToCommand.h"

#include "IsoEngine/IsoMovableLogic.h"
#include "Map/Components/MapObjectPersComponent.h"
#include "Map/RolePlayer/CommandControllers/BaseCommandController.h"

#include <stdexcept>
#include <utility>

GoToCommand::GoToCommand(BaseCommandController& controller, IsoCell cell, std::function<void()> onComplete)
    : RoleCommandBase(controller)
    , _cell(cell)
    , _onComplete(std::move(onComplete))
{
}

GoToCommand::GoToCommand(BaseCommandController& controller, const IsoObject& target, std::function<void()> onComplete)
    : RoleCommandBase(controller)
    , _target(&target)
    , _onComplete(std::move(onComplete))
{
}

void GoToCommand::Execute()
{
    IsoMovableLogic* logic = CharacterLogic();
    const IsoObject* target = _target.Get();
    if (logic == nullptr || (!_cell && target == nullptr)) {
        SetFailed(std::make_exception_ptr(std::runtime_error(NO_MOVABLE_LOGIC)));
        return;
    }
    engine::Promise<void> walk
        = _cell ? logic->FindPathAndMoveFast(*_cell, Controller->PersComponent->PathLengthToPortal) : WalkTo(*logic, *target);
    const std::weak_ptr<RoleCommandBase> weak = weak_from_this();
    walk.Done(
        [weak] {
            if (const auto self = std::static_pointer_cast<GoToCommand>(weak.lock())) {
                self->Arrive();
            }
        },
        [weak](const std::exception_ptr& error) {
            if (const auto self = std::static_pointer_cast<GoToCommand>(weak.lock())) {
                self->SetFailed(error);
            }
        });
}

void GoToCommand::Arrive()
{
    if (!IsRunning()) {
        return;
    }
    if (_onComplete) {
        _onComplete();
    }
    SetComplete();
}

void GoToCommand::ForceComplete()
{
    const bool wasRunning = IsRunning();
    RoleCommandBase::ForceComplete();
    if (IsoMovableLogic* logic = wasRunning ? CharacterLogic() : nullptr) {
        logic->Stop();
    }
}
