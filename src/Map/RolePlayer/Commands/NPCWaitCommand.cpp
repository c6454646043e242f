/*
 * Completes the step from a timer, whose result is ignored once the command has been cancelled or
 * dropped.
 */
#include "Map/RolePlayer/Commands/NPCWaitCommand.h"

#include "Utils/Utils.h"

void NPCWaitCommand::Execute()
{
    if (Time <= 0.0f) {
        SetComplete();
        return;
    }
    Utils::Wait(Time).Done(WhileRunning(*this, [](NPCWaitCommand& self) { self.SetComplete(); }),
        [](const std::exception_ptr&) {});
}
