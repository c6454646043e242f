#pragma once
// A character's command queue: commands wait by priority and run one at a time
// from the head. The character walks through it (GoTo); while an interaction
// script drives the character, no walk is queued. Script steps and the rest of
// the role-play commands come with the role-play scripts.

#include "IsoEngine/IsoCell.h"

#include <cstddef>
#include <functional>
#include <memory>
#include <vector>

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

    MapObjectPersComponent* PersComponent;

    // The head command; null when idle.
    RoleCommandBase* CurrentCommand() const;
    std::size_t QueueLength() const { return _commands.size(); }
    // Before the first waiting command of lower priority, then runs the head.
    void AddCommand(std::shared_ptr<RoleCommandBase> command);
    void RunNext();
    void RemoveCommands(bool needDispose);
    // Drops a pending walk and queues one; none while an interaction drives the character.
    std::shared_ptr<GoToCommand> GoTo(IsoCell cell, std::function<void()> onComplete = {});
    std::shared_ptr<GoToCommand> GoTo(const IsoObject& target, std::function<void()> onComplete = {});
    // The whole queue goes when a walk is at its head.
    void RemoveGoTo();
    bool HasInteraction() const;
    // Whether a queued or running command targets the object.
    bool HasTargetInCommands(const IsoObject* target) const;
    bool IsDisposed() const { return _isDisposed; }
    // Ends every queued command; nothing is queued afterwards.
    void Dispose();

    // A command that has completed leaves the queue and the next one runs.
    void OnCommandComplete(const RoleCommandBase& command);

private:
    std::shared_ptr<GoToCommand> QueueGoTo(std::shared_ptr<GoToCommand> command);

    std::vector<std::shared_ptr<RoleCommandBase>> _commands;
    bool _isDisposed = false;
};
