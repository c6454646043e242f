/*
 * Checks that the own farm is the current map, then logs the start and resolves at once, without
 * waiting for the player.
 */
#include "Tutors/ChangePosition/ChangePositionTutorStep1PC.h"

#include "Network/Logs/ServerLogs.h"
#include "Tutors/ChangePosition/ChangePositionTutor.h"

#include <stdexcept>

engine::Promise<void> ChangePositionTutorStep1PC::Run()
{
    if (ChangePositionTutor::Home() == nullptr) {
        return engine::Promise<void>::Rejected(std::make_exception_ptr(std::runtime_error("not on the own farm")));
    }
    ServerLogs::SendTutorPosStartLog();
    return engine::Promise<void>::Resolved();
}
