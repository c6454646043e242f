#pragma once
// One character's command queue: commands wait by priority and run one at a
// time from the head (index 0). Script steps come through RunCommand, walks
// through GoTo, and other callers add commands themselves. While an
// interaction script drives the character, no walk is queued.

#include "IsoEngine/IsoCell.h"
#include "Network/Sockets/AliveGuard.h"

#include "engine/core/Promise.h"

#include <functional>
#include <memory>
#include <vector>

class AbstractCommand;
class GoToCommand;
class IsoObject;
class MapObjectPersComponent;
class RoleCommandBase;

class BaseCommandController {
public:
    explicit BaseCommandController(MapObjectPersComponent& persComponent) : PersComponent(&persComponent) {}
    virtual ~BaseCommandController();
    BaseCommandController(const BaseCommandController&) = delete;
    BaseCommandController& operator=(const BaseCommandController&) = delete;

    // Null once disposed: the character may go before whoever still holds its queue.
    MapObjectPersComponent* PersComponent;

    const std::vector<std::shared_ptr<RoleCommandBase>>& CommandQueue() const { return _commandQueue; }
    // The head command; null when idle.
    RoleCommandBase* CurrentCommand() const;
    // Before the first waiting command of lower priority, then runs the next;
    // nothing once disposed (the command's promise never settles then).
    void AddCommand(std::shared_ptr<RoleCommandBase> command);
    void AddCommand(const std::vector<std::shared_ptr<RoleCommandBase>>& commands);
    // Drops ended heads and heads that may not start, then starts a waiting head.
    void RunNext();
    // The step's command promise; resolved at once for a step that acts at once.
    engine::Promise<void> RunCommand(AbstractCommand& action);
    // needDispose: cancels and drops everything, the head last. Otherwise only
    // the commands behind the head that wait, their status left as it is.
    void RemoveCommands(bool needDispose);
    // Drops a walk at the head (and the queue with it) and queues a new one;
    // none while an interaction drives the character.
    std::shared_ptr<GoToCommand> GoTo(IsoCell cell, std::function<void()> onComplete = {});
    std::shared_ptr<GoToCommand> GoTo(const IsoObject& isoObject, std::function<void()> onComplete = {});
    // Disposes the whole queue when its head is a walk.
    void RemoveGoTo();
    bool HasInteraction() const;
    // Whether any command in the queue, whatever its status, targets it.
    bool HasTargetInCommands(const IsoObject* target) const { return HasTarget(target); }
    bool HasTargetInCommands(const AbstractCommand* target) const { return HasTarget(target); }
    bool IsDisposed() const { return _isDisposed; }
    void SetIsDisposed(bool value) { _isDisposed = value; }
    void Dispose();
    // Callbacks that may outlive the controller go through it.
    const AliveGuard& Alive() const { return _alive; }

private:
    // Targets compare as the pointers of their own kind, cast before they get here.
    bool HasTarget(const void* target) const;
    std::shared_ptr<GoToCommand> QueueGoTo(std::shared_ptr<GoToCommand> command);

    std::vector<std::shared_ptr<RoleCommandBase>> _commandQueue;
    bool _isDisposed = false;
    AliveGuard _alive;
};
