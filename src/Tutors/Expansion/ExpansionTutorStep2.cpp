/*
 * Takes the target from the tutor's shared choice, which step 3 uses for its hand, and returns the
 * camera action's own promise as the step's result.
 */
#include "Tutors/Expansion/ExpansionTutorStep2.h"

#include "Tutors/Expansion/ExpansionTutor.h"
#include "Tutors/StepsTutor/TutorActions/CameraTutorRealPosAction.h"

namespace {

constexpr float EXPANSION_CAMERA_ZOOM = 2.0f;
constexpr float EXPANSION_CAMERA_TIME = 1.0f;

} // namespace

engine::Promise<void> ExpansionTutorStep2::Run()
{
    if (auto guard = Guard()) {
        return *guard;
    }
    return CameraTutorRealPosAction(Tutor().ExpansionPos(), EXPANSION_CAMERA_ZOOM, EXPANSION_CAMERA_TIME).Run();
}
