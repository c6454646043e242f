/*
 * The hand's creation and the wait run side by side, so a failed or late hand does not change the
 * step's length.
 */
#include "Tutors/StepsTutor/TutorActions/ShowFingerTutorAction.h"

#include "Tutors/TutorHand.h"
#include "Utils/Utils.h"

#include <exception>

engine::Promise<void> ShowFingerTutorAction::Execute()
{
    TutorHand::CreateHand(_obj, _time)
        .Done([slot = _tutorHand](const engine::Handle<TutorHand>& hand) { *slot = hand; },
            [](const std::exception_ptr&) {});
    return Utils::Wait(_time);
}
