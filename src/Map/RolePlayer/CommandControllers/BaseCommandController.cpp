/*
 * Keeps commands in a priority-ordered list and starts the one at the head when it is waiting.
 * AddCommand ends in RunNext, so a command may already be running, or even finished, when the
 * caller gets control back. Removal either trims the waiting tail or cancels everything. The
 * disposed flag gates both adding and starting, and the commands reach their character through
 * PersComponent.
 */
#include "Map/RolePlayer/CommandControllers/BaseCommandController.h"

#include "GameLogger.h"
#include "Map/Components/MapObjectPersComponent.h"
#include "Map/MapObject.h"
#include "Map/RolePlayer/Commands/GoToCommand.h"
#include "Map/RolePlayer/Commands/NPCCommandBase.h"
#include "Map/RolePlayer/ScriptDepartament/ScriptEmployerInteraction.h"
#include "Static/Story/NpcScripts/Base/AbstractCommand.h"

#include <algorithm>
#include <string>
#include <typeinfo>
#include <utility>

BaseCommandController::~BaseCommandController() { Dispose(); }

RoleCommandBase* BaseCommandController::CurrentCommand() const
{
    return _commandQueue.empty() ? nullptr : _commandQueue.front().get();
}

void BaseCommandController::AddCommand(std::shared_ptr<RoleCommandBase> command)
{
    if (_isDisposed || command == nullptr) {
        return;
    }
    const int priority = command->Priority();
    // A running command fails the IsInQueue test, so a higher priority does not displace it. Equal
    // priorities keep their order of arrival: with a running 5 and waiting 3 and 1, a new 3 lands
    // between the 3 and the 1.
    const auto before = std::find_if(_commandQueue.begin(), _commandQueue.end(), [priority](const auto& queued) {
        return queued->IsInQueue() && queued->Priority() < priority;
    });
    _commandQueue.insert(before, std::move(command));
    RunNext();
}

void BaseCommandController::AddCommand(const std::vector<std::shared_ptr<RoleCommandBase>>& commands)
{
    // Each call inserts into the queue and may start a command before the next one is added, so
    // the list passed in must not be the queue itself.
    for (const auto& command : commands) {
        AddCommand(command);
    }
}

void BaseCommandController::RunNext()
{
    if (_isDisposed) {
        return;
    }
    while (!_commandQueue.empty()) {
        RoleCommandBase& head = *_commandQueue.front();
        if (head.IsRunning() || (head.IsInQueue() && head.CanExecute())) {
            break;
        }
        // An ended head, or one that may not start: its promise stays as it is.
        head.Status = RoleCommandBase::CommandStatus::StatusDisposed;
        _commandQueue.erase(_commandQueue.begin());
    }
    if (_commandQueue.empty() || !_commandQueue.front()->IsInQueue()) {
        return;
    }
    // This shared copy keeps the command alive through Run, which may lead to its removal from the
    // queue.
    const std::shared_ptr<RoleCommandBase> head = _commandQueue.front();
    const ::MapObject* owner = PersComponent != nullptr ? PersComponent->MapObject : nullptr;
    GameLogger::debug("run command " + head->Name() + " (" + typeid(*head).name() + ") - "
        + (owner != nullptr ? owner->ToString() : std::string("none")));
    head->Run();
}

engine::Promise<void> BaseCommandController::RunCommand(AbstractCommand& action)
{
    const std::shared_ptr<NPCCommandBase> command = action.getCommand(*this);
    if (command == nullptr) {
        return engine::Promise<void>::Resolved();
    }
    engine::Promise<void> promise = command->ExecutePromise;
    AddCommand(command);
    return promise;
}

void BaseCommandController::RemoveCommands(bool needDispose)
{
    if (!needDispose) {
        if (_commandQueue.size() > 1) {
            std::erase_if(_commandQueue, [head = _commandQueue.front().get()](const auto& command) {
                return command.get() != head && command->IsInQueue();
            });
        }
        return;
    }
    while (!_commandQueue.empty()) {
        // Taken out before Dispose, so anything that calls back in finds the queue without it.
        // Working from the back leaves nothing waiting behind the head when the head ends.
        const std::shared_ptr<RoleCommandBase> last = std::move(_commandQueue.back());
        _commandQueue.pop_back();
        last->Dispose();
    }
}

std::shared_ptr<GoToCommand> BaseCommandController::GoTo(IsoCell cell, std::function<void()> onComplete)
{
    return HasInteraction() ? nullptr : QueueGoTo(std::make_shared<GoToCommand>(*this, cell, std::move(onComplete)));
}

std::shared_ptr<GoToCommand> BaseCommandController::GoTo(const IsoObject& isoObject, std::function<void()> onComplete)
{
    return HasInteraction() ? nullptr : QueueGoTo(std::make_shared<GoToCommand>(*this, isoObject, std::move(onComplete)));
}

std::shared_ptr<GoToCommand> BaseCommandController::QueueGoTo(std::shared_ptr<GoToCommand> command)
{
    // Must come before AddCommand, or the new walk, once at the head, would itself be removed.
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

bool BaseCommandController::HasTarget(const void* target) const
{
    // A command without a target returns null, so a null target is refused here instead of
    // matching it.
    return target != nullptr && std::any_of(_commandQueue.begin(), _commandQueue.end(), [target](const auto& command) {
        return command->Target() == target;
    });
}

void BaseCommandController::Dispose()
{
    // Set first so that nothing is added or started during the removal. The character pointer is
    // cleared last, so commands being disposed can still reach it.
    _isDisposed = true;
    RemoveCommands(true);
    PersComponent = nullptr;
}
