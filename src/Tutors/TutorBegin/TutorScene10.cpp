/*
 * Has the mill bought and placed through the base's build flow, and finishes the construction as
 * soon as it starts. Play starts the walk and the camera together, but only the end of the walk
 * leads to ProcessTutor. The start-build listener is added at once, without waiting for either.
 */
#include "Tutors/TutorBegin/TutorScene10.h"

#include "Events/EventController.h"
#include "User/Map/UserMapObject.h"

namespace {

constexpr float MILL_BUILD_CAMERA_TIME = 1.0f;

using MillStartBuildListener = EventController::EventDelegate<MapEvents::UserMapObjectStartBuild>;

} // namespace

TutorScene10::TutorScene10(TutorBegin& tutorBegin)
    : TutorSceneBuildBase(BubbleThoughtsText, "Mill", BuildPosition, tutorBegin, "18_shop_click", "19_mill_click", "20_mill_built")
{
}

void TutorScene10::Play()
{
    WalkPlayer(playerTargetPos).Done(_alive.Wrap([this] { ProcessTutor(); }));
    MoveCamera(cameraTargetPos, MILL_BUILD_CAMERA_TIME).Done();
    if (EventController::Instance() != nullptr) {
        // Registered for one event only. RemoveStartBuildListener builds its delegate from the
        // same object and method, so the two must stay the same for the removal to match.
        EventController::AddListenerOnce(MillStartBuildListener(this, &TutorScene10::OnUserMapObjectStartBuild));
    }
}

void TutorScene10::OnUserMapObjectStartBuild(const MapEvents::UserMapObjectStartBuild& event)
{
    if (event.UserMapObject != nullptr) {
        event.UserMapObject->TutorBuildComplete();
    }
}

void TutorScene10::RemoveStartBuildListener()
{
    if (EventController::Instance() != nullptr) {
        EventController::RemoveListener(MillStartBuildListener(this, &TutorScene10::OnUserMapObjectStartBuild));
    }
}

engine::Promise<void> TutorScene10::Free()
{
    // Goes before the base's Free so that no build event can reach this scene while the rest of it
    // is being taken down.
    RemoveStartBuildListener();
    return TutorSceneBuildBase::Free();
}
