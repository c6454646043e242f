/*
 * Builds one promise chain with a straight move per cell, each starting after the one before it
 * has resolved, and completes the command at the end of the chain. An empty list leaves the chain
 * resolved from the start, so the step completes without moving.
 */
#include "Map/RolePlayer/Commands/NPCGoWithTrajectoryCommand.h"

#include "Map/MapObjects/Pers/PlayerMoveLogic.h"

#include <utility>

NPCGoWithTrajectoryCommand::NPCGoWithTrajectoryCommand(
    BaseCommandController& controller, std::shared_ptr<AbstractCommand> commandAction, std::vector<IsoCell> points)
    : NPCCommandBase(controller, std::move(commandAction))
    , Points(std::move(points))
{
}

void NPCGoWithTrajectoryCommand::Execute()
{
    const std::weak_ptr<RoleCommandBase> weak = weak_from_this();
    engine::Promise<void> chain = engine::Promise<void>::Resolved();
    for (const IsoCell point : Points) {
        chain = chain.Then([weak, point] {
            const auto self = weak.lock();
            // Checked again at each cell, since the command may have been cancelled or destroyed
            // since the chain was built. The remaining links then resolve without moving, as they
            // do when there is no move logic.
            PlayerMoveLogic* logic = self != nullptr && self->IsRunning() ? static_cast<NPCGoWithTrajectoryCommand&>(*self).MoveLogic() : nullptr;
            return logic != nullptr ? logic->MoveStraightTo(point) : engine::Promise<void>::Resolved();
        });
    }
    chain.Done(WhileRunning(*this, [](NPCGoWithTrajectoryCommand& self) { self.SetComplete(); }),
        [](const std::exception_ptr&) {});
}

void NPCGoWithTrajectoryCommand::ForceComplete()
{
    if (PlayerMoveLogic* logic = MoveLogic()) {
        logic->Stop();
    }
    NPCCommandBase::ForceComplete();
}
