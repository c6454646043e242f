/*
 * Hands the building, its cell, the thought and three log steps to the build base; ProcessTutor
 * starts after the walk, without awaiting the camera.
 */
#include "Tutors/TutorBegin/TutorScene7.h"

namespace {

constexpr float CHICKEN_HOUSE_CAMERA_TIME = 2.0f;

} // namespace

TutorScene7::TutorScene7(TutorBegin& tutorBegin)
    : TutorSceneBuildBase(BubbleThoughtsText, "ChickenCorral", BuildPosition, tutorBegin, "12_shop_click", "13_henhouse_click",
        "14_henhouse_built")
{
}

void TutorScene7::Play()
{
    WalkPlayer(playerTargetPos).Done(_alive.Wrap([this] { ProcessTutor(); }));
    MoveCamera(cameraTargetPos, CHICKEN_HOUSE_CAMERA_TIME).Done();
}
