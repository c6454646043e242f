/*
 * Starts the rock removal on top of the shared removal scene and adds debug messages around it.
 * The walk and the camera move start together, but only the camera's arrival calls ProcessTutor.
 */
#include "Tutors/TutorBegin/TutorScene17.h"

#include "Game.h"
#include "UI/WindowsSystem/Components/WindowsController.h"

#include "engine/core/Log.h"

namespace {

constexpr float ROCK_CAMERA_TIME = 3.0f;

} // namespace

TutorScene17::TutorScene17(TutorBegin& tutorBegin)
    : TutorSceneRemoveBase(RockId, BubbleThoughtsText, "29_rock_boom", tutorBegin)
{
    // Without a windows controller the step still runs; what is lost is the debug message on
    // closing a window.
    if (WindowsController* windows = Game::Windows()) {
        _windowClosed = windows->WindowClosedEvent.Subscribe(_alive.Wrap([this](AbstractWindow* window) { OnCloseWindow(window); }));
    }
}

void TutorScene17::Play()
{
    WalkPlayer(playerTargetPos).Done();
    MoveCamera(cameraTargetPos, ROCK_CAMERA_TIME).Done(_alive.Wrap([this] { ProcessTutor(); }));
}

void TutorScene17::OnCloseWindow(AbstractWindow*) { engine::Log::Write(engine::LogLevel::Debug, "Close window"); }

void TutorScene17::OnDragSuccess(DragItem& dragItem)
{
    engine::Log::Write(engine::LogLevel::Debug, "drag success");
    TutorSceneRemoveBase::OnDragSuccess(dragItem);
}

void TutorScene17::OnFinishRemove()
{
    // Tested before the base call, so a call made after the step has finished logs nothing but is
    // still passed on.
    if (!finished) {
        engine::Log::Write(engine::LogLevel::Debug, "finish");
    }
    TutorSceneRemoveBase::OnFinishRemove();
}

engine::Promise<void> TutorScene17::Free()
{
    _windowClosed.Dispose();
    return TutorSceneRemoveBase::Free();
}
