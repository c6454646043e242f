#include "Map/RolePlayer/CommandControllers/BaseCommandController.h"

#include "Map/Components/MapObjectPersComponent.h"
#include "Map/RolePlayer/Commands/GoToCommand.h"
#include "Map/RolePlayer/Commands/RoleCommandBase.h"
#include "Map/RolePlayer/ScriptDepartament/ScriptEmployerInteraction.h"

#include <algorithm>
#include <utility>

BaseCommandController::~BaseCommandController() { Dispose(); }

RoleCommandBase* BaseCommandController::CurrentCommand() const { return _commands.empty() ? nullptr : _commands.front().get(); }

void BaseCommandController::AddCommand(std::shared_ptr<RoleCommandBase> command)
{
    if (_isDisposed || command == nullptr) {
        return;
    }
    const auto before = std::find_if(_commands.begin(), _commands.end(), [&command](const auto& queued) {
        return queued->CommandStatus == RoleCommandBase::Status::StatusInQueue && queued->Priority() < command->Priority();
    });
    _commands.insert(before, std::move(command));
    RunNext();
}

void BaseCommandController::RunNext()
{
    while (!_isDisposed && !_commands.empty()) {
        const std::shared_ptr<RoleCommandBase> head = _commands.front();
        if (head->CommandStatus != RoleCommandBase::Status::StatusInQueue) {
            return;
        }
        if (head->CanExecute()) {
            head->Run();
            return;
        }
        _commands.erase(_commands.begin());
        head->Dispose();
    }
}

void BaseCommandController::RemoveCommands(bool needDispose)
{
    std::vector<std::shared_ptr<RoleCommandBase>> removed = std::exchange(_commands, {});
    if (needDispose) {
        for (const auto& command : removed) {
            command->Dispose();
        }
    }
}

std::shared_ptr<GoToCommand> BaseCommandController::GoTo(IsoCell cell, std::function<void()> onComplete)
{
    if (HasInteraction()) {
        return nullptr;
    }
    return QueueGoTo(std::make_shared<GoToCommand>(*this, cell, std::move(onComplete)));
}

std::shared_ptr<GoToCommand> BaseCommandController::GoTo(const IsoObject& target, std::function<void()> onComplete)
{
    if (HasInteraction()) {
        return nullptr;
    }
    return QueueGoTo(std::make_shared<GoToCommand>(*this, target, std::move(onComplete)));
}

std::shared_ptr<GoToCommand> BaseCommandController::QueueGoTo(std::shared_ptr<GoToCommand> command)
{
    RemoveGoTo();
    AddCommand(command);
    return command;
}

void BaseCommandController::RemoveGoTo()
{
    if (dynamic_cast<const GoToCommand*>(CurrentCommand()) != nullptr) {
        RemoveCommands(true);
    }
}

bool BaseCommandController::HasInteraction() const
{
    const ScriptEmployerBase* employer = PersComponent != nullptr ? PersComponent->CurrentEmployer() : nullptr;
    return dynamic_cast<const ScriptEmployerInteraction*>(employer) != nullptr;
}

bool BaseCommandController::HasTargetInCommands(const IsoObject* target) const
{
    return target != nullptr
        && std::any_of(_commands.begin(), _commands.end(), [target](const auto& command) { return command->Target() == target; });
}

void BaseCommandController::Dispose()
{
    _isDisposed = true;
    RemoveCommands(true);
}

void BaseCommandController::OnCommandComplete(const RoleCommandBase& command)
{
    std::erase_if(_commands, [&command](const auto& queued) { return queued.get() == &command; });
    RunNext();
}
