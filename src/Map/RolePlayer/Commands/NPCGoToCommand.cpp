/*
 * Prepares a walk from the step's settings, runs it, and undoes the speed change at the end.
 * Execute applies speed, path, teleport length and cut in that order, then GoOrRunScript walks or
 * starts a script. Both ways of ending, SetComplete and ForceComplete, put back the speed saved in
 * _wasSpeed.
 */
#include "Map/RolePlayer/Commands/NPCGoToCommand.h"

#include "Map/Components/MapObjectPersComponent.h"
#include "Map/MapObjects/Pers/PlayerMoveLogic.h"
#include "Map/RolePlayer/CommandControllers/BaseCommandController.h"
#include "Map/RolePlayer/ScriptDepartament/ScriptEmployerInteraction.h"

#include <algorithm>
#include <utility>

NPCGoToCommand::NPCGoToCommand(
    BaseCommandController& controller, std::shared_ptr<AbstractCommand> commandAction, IsoCell cell)
    : NPCCommandBase(controller, std::move(commandAction))
    , Point(cell)
    , _toObject(false)
{
}

NPCGoToCommand::NPCGoToCommand(
    BaseCommandController& controller, std::shared_ptr<AbstractCommand> commandAction, const ::IsoObject& isoObject)
    : NPCCommandBase(controller, std::move(commandAction))
    , Point{0, 0}
    , _isoObject(&isoObject)
    , _toObject(true)
{
}

void NPCGoToCommand::Execute()
{
    PlayerMoveLogic* logic = MoveLogic();
    const ::IsoObject* target = _isoObject.Get();
    if (logic == nullptr || (_toObject && target == nullptr)) {
        SetComplete();
        return;
    }
    if (Speed >= 1) {
        _wasSpeed = logic->Speed;
        logic->Speed = static_cast<float>(Speed);
    }
    std::optional<PathFinder::Path> path = _toObject ? logic->FindPath(*target) : logic->FindPath(Point);
    // Only a negative value falls back to the character's own length; 0 is passed on as a length
    // of 0.
    const int tpLength = TpLength < 0 ? PersComponent()->PathLengthToPortal : TpLength;
    if (path && PathCut > 0) {
        // The subtraction is done in signed numbers, since an unsigned size would wrap. A path of
        // 7 cells with a cut of 3 keeps 4; one of 2 cells gives -1, raised to 0, which leaves an
        // empty path and not a missing one.
        path->resize(static_cast<std::size_t>(std::max(0, static_cast<int>(path->size()) - PathCut)));
    }
    GoOrRunScript(std::move(path), tpLength)
        .Done(WhileRunning(*this, [](NPCGoToCommand& self) { self.SetComplete(); }),
            WhileRunning(*this, [](NPCGoToCommand& self, const std::exception_ptr& error) { self.TryPortal(error); }));
}

engine::Promise<void> NPCGoToCommand::GoOrRunScript(std::optional<PathFinder::Path> path, int tpLength)
{
    MapObjectPersComponent& character = *PersComponent();
    const bool interaction = dynamic_cast<const ScriptEmployerInteraction*>(character.CurrentEmployer()) != nullptr;
    if (path && !interaction && WalkThrowScripts::NeedScan(*path, tpLength)) {
        if (std::shared_ptr<NPCScript> script = _walkThrow.TakeNext(*path, character)) {
            // Unlike GoToCommand, this keeps no copy, so the waiting commands dropped here are not
            // queued again after the script.
            Controller->RemoveCommands(false);
            character.TryRunScript(std::move(script)).Done([] {}, [](const std::exception_ptr&) {});
            return engine::Promise<void>::Rejected(nullptr);
        }
    }
    return MoveLogic()->FastMoveOrWalkByPath(std::move(path), tpLength);
}

void NPCGoToCommand::TryPortal(const std::exception_ptr& error)
{
    if (!WalkThrowScripts::IsNoPath(error)) {
        return;
    }
    if (!_toObject) {
        WalkThrowScripts::Portal(*PersComponent(), Point, false);
    }
    SetComplete();
}

void NPCGoToCommand::SetComplete()
{
    // A second call must stop here, or it would write the old speed and turn over those that a
    // following step has set.
    if (IsEnd()) {
        return;
    }
    // The walk's speed and turn end before the completion lets the script's
    // next step start, which may set a speed and a turn of its own.
    PlayerMoveLogic* logic = MoveLogic();
    if (Speed > 0 && logic != nullptr) {
        logic->Speed = _wasSpeed;
    }
    if (RotateAfter > 0 && logic != nullptr) {
        logic->SetContentDirection(RotateAfter);
    }
    NPCCommandBase::SetComplete();
}

void NPCGoToCommand::ForceComplete()
{
    // Has to run before the base call, because RestoreSpeed acts only while the command still
    // counts as running.
    RestoreSpeed();
    if (PlayerMoveLogic* logic = MoveLogic()) {
        logic->Stop();
    }
    NPCCommandBase::ForceComplete();
}

void NPCGoToCommand::RestoreSpeed()
{
    PlayerMoveLogic* logic = MoveLogic();
    // A command cancelled while still waiting has saved no speed: _wasSpeed is 0 then, and writing
    // it would leave the character at speed 0.
    if (Speed > 0 && logic != nullptr && IsRunning()) {
        logic->Speed = _wasSpeed;
    }
}
