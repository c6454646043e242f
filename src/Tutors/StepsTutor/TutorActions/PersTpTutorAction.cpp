/*
 * Queues a command carrying the target cell and a time on the character's controller; both are set
 * before Queue receives it.
 */
#include "Tutors/StepsTutor/TutorActions/PersTpTutorAction.h"

#include "Map/RolePlayer/Commands/NPCTpCommand.h"

#include <memory>

engine::Promise<void> PersTpTutorAction::Execute()
{
    BaseCommandController* controller = _persComponent.Commands();
    if (controller == nullptr) {
        return engine::Promise<void>::Resolved();
    }
    auto command = std::make_shared<NPCTpCommand>(*controller, nullptr);
    command->Point = _position;
    command->Time = _time;
    return Queue(*controller, command);
}
