/*
 * Builds a play-animation command on the character's command controller and returns the promise
 * that Queue gives for it.
 */
#include "Tutors/StepsTutor/TutorActions/PersAnimTutorAction.h"

#include "Map/RolePlayer/Commands/NPCPlayAnimCommand.h"

#include <memory>
#include <utility>

PersAnimTutorAction::PersAnimTutorAction(MapObjectPersComponent* persComponent, std::string anim, int repeat)
    : _persComponent(persComponent)
    , _anim(std::move(anim))
    , _repeat(repeat)
{
}

engine::Promise<void> PersAnimTutorAction::Execute()
{
    BaseCommandController* controller = _persComponent.Commands();
    if (controller == nullptr) {
        return engine::Promise<void>::Resolved();
    }
    // The constructor does not receive the name or the repeat count, so both are set before Queue
    // takes the command.
    auto command = std::make_shared<NPCPlayAnimCommand>(*controller, nullptr);
    command->AnimName = _anim;
    command->Repeats = _repeat;
    return Queue(*controller, command);
}
