/*
 * Starts the furnace building step and, when freed, shows a closing thought. The promise Free
 * returns stays pending until that thought is removed, which holds back whoever waits on it.
 */
#include "Tutors/TutorBegin/TutorScene19.h"

#include "Game.h"
#include "Map/MapBase.h"
#include "Utils/Utils.h"

namespace {

constexpr float FURNACE_CAMERA_TIME = 1.0f;

} // namespace

TutorScene19::TutorScene19(TutorBegin& tutorBegin)
    : TutorSceneBuildBase(BubbleThoughtsText, "Furnace", BuildPosition, tutorBegin, "31_shop_click", "32_oven_click", "33_oven_built")
{
}

void TutorScene19::Play()
{
    WalkPlayer(playerTargetPos).Done(_alive.Wrap([this] { ProcessTutor(); }));
    MoveCamera(cameraTargetPos, FURNACE_CAMERA_TIME).Done();
}

engine::Promise<void> TutorScene19::Free()
{
    RemoveBuildHandlers();
    MapBase* map = CurrentMap();
    if (MapObject* player = map != nullptr ? map->Player.Get() : nullptr) {
        MoveCamera(player, FURNACE_CAMERA_TIME).Done();
    }
    SetUIToDefault();
    CreatePlayerBubbleThoughts(Utils::Localize(BubbleThoghtsEndText));
    PlayPlayerAnim("alarm_1");
    engine::Promise<void> closed;
    // The strong reference keeps the scene alive through the wait, so the bubble is removed and
    // the promise resolved even if its owner lets go meanwhile.
    auto self = shared_from_this();
    Utils::Wait(ClosingThoughtSeconds).Done([self, closed]() mutable {
        self->RemovePlayerBubbleThoghts();
        closed.Resolve();
    });
    return closed;
}
