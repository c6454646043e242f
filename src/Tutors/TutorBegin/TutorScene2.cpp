/*
 * Starts the silo repair step: the camera move and the character's walk run side by side, and
 * ProcessTutor follows one frame after both have ended. A missing map, camera or character counts
 * as a move already done, so the step does not stall on it.
 */
#include "Tutors/TutorBegin/TutorScene2.h"

#include "Map/Components/MapObjectPersComponent.h"
#include "Map/MapBase.h"
#include "Map/MapObjects/MapObjectSilo.h"
#include "Utils/Utils.h"

#include <vector>

namespace {

constexpr float SILO_CAMERA_TIME = 3.0f;
constexpr float SILO_CAMERA_SIZE = 3.0f;

} // namespace

// The silo is looked up while the scene is being constructed, so it must be on the map by then.
TutorScene2::TutorScene2(TutorBegin& tutorBegin)
    : TutorSceneRepairBase(FindOnMap<MapObjectSilo>(), BubbleThoughtsText, tutorBegin, "3_storage_click", "4_storage_repair")
{
}

void TutorScene2::Play()
{
    MapBase* map = CurrentMap();
    IsoViewPort* camera = map != nullptr ? map->ViewPort.Get() : nullptr;
    MapObjectPersComponent* player = map != nullptr ? map->PlayerComponent() : nullptr;
    // Both moves are started before either is awaited, so the wait is as long as the slower one.
    std::vector<engine::Promise<void>> moves;
    moves.push_back(camera != nullptr ? camera->MoveTo(mapObject.Get(), SILO_CAMERA_TIME, SILO_CAMERA_SIZE, {})
                                      : engine::Promise<void>::Resolved());
    // A walk without a path still lets the scene go on.
    moves.push_back(player != nullptr ? player->MoveTo(playerTargetPosition).Catch([](const std::exception_ptr&) {})
                                      : engine::Promise<void>::Resolved());
    engine::Promise<void>::All(moves)
        .Then([] { return Utils::NextFrame(); })
        .Done(_alive.Wrap([this] { ProcessTutor(); }));
}
