/*
 * Queues a go-to command for the stored cell on the character's command controller and returns the
 * promise Queue gives.
 */
#include "Tutors/StepsTutor/TutorActions/PersMoveTutorAction.h"

#include "Map/RolePlayer/Commands/NPCGoToCommand.h"

#include <memory>

engine::Promise<void> PersMoveTutorAction::Execute()
{
    BaseCommandController* controller = _persComponent.Commands();
    if (controller == nullptr) {
        return engine::Promise<void>::Resolved();
    }
    return Queue(*controller, std::make_shared<NPCGoToCommand>(*controller, nullptr, _position));
}
