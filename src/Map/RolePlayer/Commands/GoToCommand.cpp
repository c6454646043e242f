/*
 * Finds a path when the command runs, then either walks it or hands the character to a script
 * found along it. The outcome comes back through a promise: success completes the walk, a missing
 * path goes through TryPortal, and a script puts the walk back to waiting. Cancelling stops the
 * movement through the same move logic.
 */
#include "Map/RolePlayer/Commands/GoToCommand.h"

#include "Map/Components/MapObjectPersComponent.h"
#include "Map/MapObjects/Pers/PlayerMoveLogic.h"
#include "Map/RolePlayer/CommandControllers/BaseCommandController.h"

#include <utility>

GoToCommand::GoToCommand(BaseCommandController& controller, IsoCell cell, std::function<void()> onComplete)
    : RoleCommandBase(controller)
    , Point(cell)
    , OnComplete(std::move(onComplete))
    , _toObject(false)
{
}

// _toObject is kept apart from the handle so that a handle that yields null is not mistaken for a
// walk to cell 0, 0.
GoToCommand::GoToCommand(BaseCommandController& controller, const ::IsoObject& isoObject, std::function<void()> onComplete)
    : RoleCommandBase(controller)
    , Point{0, 0}
    , OnComplete(std::move(onComplete))
    , _isoObject(&isoObject)
    , _toObject(true)
{
}

void GoToCommand::Execute()
{
    PlayerMoveLogic* logic = MoveLogic();
    const ::IsoObject* target = _isoObject.Get();
    if (logic == nullptr || (_toObject && target == nullptr)) {
        SetComplete();
        return;
    }
    std::optional<PathFinder::Path> path = _toObject ? logic->FindPath(*target) : logic->FindPath(Point);
    GoOrRunScript(std::move(path), PersComponent()->PathLengthToPortal)
        .Done(WhileRunning(*this, [](GoToCommand& self) { self.SetComplete(); }),
            WhileRunning(*this, [](GoToCommand& self, const std::exception_ptr& error) { self.TryPortal(error); }));
}

engine::Promise<void> GoToCommand::GoOrRunScript(std::optional<PathFinder::Path> path, int tpLength)
{
    MapObjectPersComponent& character = *PersComponent();
    if (path && WalkThrowScripts::NeedScan(*path, tpLength)) {
        // The copy has to be made before RemoveCommands(false), which drops the waiting commands
        // behind this walk. Their status, and this walk's own, goes back to waiting because
        // RunNext starts only a waiting head.
        if (std::shared_ptr<NPCScript> script = _walkThrow.TakeNext(*path, character)) {
            // The queue waits out the script, then runs again from this walk.
            std::vector<std::shared_ptr<RoleCommandBase>> commands = Controller->CommandQueue();
            Controller->RemoveCommands(false);
            for (const auto& command : commands) {
                command->Status = CommandStatus::StatusInQueue;
            }
            // The callback holds the controller and the copied list instead of this command, and
            // the list's shared pointers keep the commands alive until the script ends.
            BaseCommandController* controller = Controller;
            character.TryRunScript(std::move(script))
                .Done(controller->Alive().Wrap([controller, commands] { controller->AddCommand(commands); }),
                    [](const std::exception_ptr&) {});
            // Rejected, not resolved, so that the success callback in Execute does not complete a
            // walk that has yet to be made.
            return engine::Promise<void>::Rejected(nullptr);
        }
    }
    return MoveLogic()->FastMoveOrWalkByPath(std::move(path), tpLength);
}

void GoToCommand::TryPortal(const std::exception_ptr& error)
{
    if (!WalkThrowScripts::IsNoPath(error)) {
        return;
    }
    if (!_toObject) {
        WalkThrowScripts::Portal(*PersComponent(), Point, true);
    }
    SetComplete();
}

void GoToCommand::SetComplete()
{
    // Checked before the base call, while the status still tells a running walk from an ended one,
    // so a repeated completion does not call OnComplete again.
    if (IsRunning() && OnComplete) {
        OnComplete();
    }
    RoleCommandBase::SetComplete();
}

void GoToCommand::ForceComplete()
{
    if (PlayerMoveLogic* logic = MoveLogic()) {
        logic->Stop();
    }
    RoleCommandBase::ForceComplete();
}
