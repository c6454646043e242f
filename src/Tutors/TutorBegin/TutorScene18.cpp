/*
 * Starts the walk and the camera together; the end of the walk calls ProcessTutor.
 */
#include "Tutors/TutorBegin/TutorScene18.h"

namespace {

constexpr float FIR_CAMERA_TIME = 0.7f;

} // namespace

void TutorScene18::Play()
{
    WalkPlayer(playerTargetPos).Done(_alive.Wrap([this] { ProcessTutor(); }));
    MoveCamera(cameraTargetPos, FIR_CAMERA_TIME).Done();
}
