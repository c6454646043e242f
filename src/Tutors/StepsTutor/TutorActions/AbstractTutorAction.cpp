/*
 * Runs tutor actions and gives character actions a guarded way to queue commands.
 */
#include "Tutors/StepsTutor/TutorActions/AbstractTutorAction.h"

#include "Map/Components/MapObjectPersComponent.h"
#include "Map/MapObject.h"
#include "Map/RolePlayer/CommandControllers/BaseCommandController.h"
#include "Map/RolePlayer/Commands/RoleCommandBase.h"

engine::Promise<void> AbstractTutorAction::Run()
{
    // Execute is called in both cases; without WaitEnd its promise is dropped, so a later failure
    // does not reach the caller's chain.
    engine::Promise<void> executed = Execute();
    return WaitEnd ? executed : engine::Promise<void>::Resolved();
}

AbstractTutorAction::Pers::Pers(MapObjectPersComponent* component)
    : Component(component)
    , Owner(component != nullptr ? component->MapObject : nullptr)
{
}

BaseCommandController* AbstractTutorAction::Pers::Commands() const
{
    // The handle is tested before the raw component pointer is used, since that pointer cannot
    // tell that its object has gone.
    return Owner ? Component->CommandController() : nullptr;
}

engine::Promise<void> AbstractTutorAction::Queue(
    BaseCommandController& controller, const std::shared_ptr<RoleCommandBase>& command)
{
    controller.AddCommand(command);
    return command->ExecutePromise;
}
