/*
 * Drives a visitor's looped walk and stand animations and brings him to a given cell in every case
 * where he has an object to move or a path to follow. FindPathAndMoveOrPut hands a found path to
 * the engine's walk and otherwise sets the position directly, so callers can chain their next step
 * on the promise either way.
 */
#include "Map/MapObjects/PersMovableLogic.h"

#include "GameLogger.h"
#include "IsoEngine/IsoObject.h"
#include "Utils/AnimationController/AbstractAnimationController.h"

#include <optional>
#include <string>
#include <utility>

PersMovableLogic::PersMovableLogic(float speed, bool diagonal) : IsoRandomMovableLogic(speed, diagonal)
{
    StayProbability = STAY_PROBABILITY;
}

void PersMovableLogic::SetFlip(bool flip)
{
    if (IsoObject* walker = GetIsoObject()) {
        walker->SetIsRotated(!flip);
    }
}

void PersMovableLogic::SetMove(bool move) { PlayLooped(move ? WALK : STAY); }

engine::Promise<void> PersMovableLogic::FindPathAndMoveOrPut(IsoCell toPoint)
{
    IsoObject* walker = GetIsoObject();
    std::optional<PathFinder::Path> path = FindPath(toPoint);
    if (walker == nullptr || path) {
        return MoveByPath(std::move(path));
    }
    // A visitor left between two cells would stay on the farm for good.
    GameLogger::warning("[PersMovableLogic] No path to (" + std::to_string(toPoint.x) + ", "
        + std::to_string(toPoint.y) + "): " + walker->GetGameObject().Name() + " is put there");
    // A walk under way is ended before the jump, so that it does not compete with the new
    // position. The promise returned is already resolved.
    Stop();
    walker->SetPosition(toPoint, true, true);
    return engine::Promise<void>::Resolved();
}

void PersMovableLogic::PlayLooped(const std::string& animation) const
{
    const IsoObject* walker = GetIsoObject();
    AbstractAnimationController* controller = walker != nullptr ? walker->AnimationController.Get() : nullptr;
    // Asking for the animation that already plays would start its loop over, so that request is
    // dropped.
    if (controller != nullptr && controller->CurrentPlayingAnimation() != animation) {
        controller->Play(animation, true).Done();
    }
}
