/*
 * Looks up the shed while the scene is being constructed, so the map must hold it by then; the
 * repair flow begins after the walk.
 */
#include "Tutors/TutorBegin/TutorScene9.h"

#include "Map/MapObjects/MapObjectShed.h"

namespace {

constexpr float SHED_CAMERA_TIME = 2.5f;

} // namespace

TutorScene9::TutorScene9(TutorBegin& tutorBegin)
    : TutorSceneRepairBase(FindOnMap<MapObjectShed>(), BubbleThoughtsText, tutorBegin, "16_granary_click", "17_granary_repair")
{
}

void TutorScene9::Play()
{
    WalkPlayer(playerTargetPos).Done(_alive.Wrap([this] { ProcessTutor(); }));
    MoveCamera(mapObject.Get(), SHED_CAMERA_TIME).Done();
}
