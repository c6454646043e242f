/*
 * Turns a character's speed and heading into animation names and plays them through the animation
 * queue of its map object. SetDirection reduces a target cell to a direction number, GetWalkAnim
 * picks a walk by the current direction, the speed and the animations the art has, and SetMove
 * starts that walk or goes back to the queue's idle. Speed is shared between them: RandomMove
 * resets it and GetWalkAnim compares it with RunSpeed.
 */
#include "Map/MapObjects/Pers/PlayerMoveLogic.h"

#include "Map/Components/MapObjectAnimQueueComponent.h"
#include "Map/MapObject.h"
#include "User/Map/UserMapObject.h"
#include "Utils/AnimationController/AbstractAnimationController.h"

#include <cmath>
#include <numbers>
#include <utility>

PlayerMoveLogic::PlayerMoveLogic(float speed, float runSpeed)
    : IsoRandomMovableLogic(speed, false)
    , RunSpeed(static_cast<int>(runSpeed))
    , WalkSpeed(static_cast<int>(speed))
{
}

void PlayerMoveLogic::SetIsoObject(IsoObject* isoObject)
{
    // The base call comes first because AnimQueue looks up the object through GetIsoObject. An
    // idle set on the queue earlier is kept.
    IsoRandomMovableLogic::SetIsoObject(isoObject);
    MapObjectAnimQueueComponent* queue = AnimQueue();
    if (queue != nullptr && !queue->HasIdleAnim()) {
        queue->SetIdleAnim(StayAnim());
    }
}

MapObjectAnimQueueComponent* PlayerMoveLogic::AnimQueue() const
{
    auto* mapObject = dynamic_cast<MapObject*>(GetIsoObject());
    return mapObject != nullptr ? &mapObject->AddMapComponent<MapObjectAnimQueueComponent>() : nullptr;
}

engine::Promise<void> PlayerMoveLogic::PlayAnim(const std::string& name, bool loop)
{
    MapObjectAnimQueueComponent* queue = AnimQueue();
    return queue != nullptr ? queue->PlayAnim(name, loop, true, false) : engine::Promise<void>::Resolved();
}

// Falls back step by step through what the art offers: the numbered back pair, the single back
// walk, the numbered front pair, the bare WalkAnim, and last whatever played before. A numbered
// pair counts only when both halves exist, so the speed can switch between them freely.
std::string PlayerMoveLogic::GetWalkAnim() const
{
    const IsoObject* isoObject = GetIsoObject();
    AbstractAnimationController* controller = isoObject != nullptr ? isoObject->AnimationController.Get() : nullptr;
    if (controller == nullptr) {
        return WalkAnim;
    }
    const bool back = CurrentDirection == 1 || CurrentDirection == 4;
    const bool run = Speed >= static_cast<float>(RunSpeed);
    if (back && controller->HasAnimation(WALK_BACK_1()) && controller->HasAnimation(WALK_BACK_2())) {
        return run ? WALK_BACK_1() : WALK_BACK_2();
    }
    if (back && controller->HasAnimation(WALK_BACK())) {
        return WALK_BACK();
    }
    if (!controller->HasAnimation(WALK_FRONT_1()) || !controller->HasAnimation(WALK_FRONT_2())) {
        return controller->HasAnimation(WalkAnim) ? WalkAnim : controller->LastPlayingAnimation;
    }
    return run ? WALK_FRONT_2() : WALK_FRONT_1();
}

void PlayerMoveLogic::SetDirection(IsoCell toPoint)
{
    const IsoObject* isoObject = GetIsoObject();
    if (isoObject == nullptr) {
        return;
    }
    const IsoCell from = isoObject->Position();
    // The y difference is taken upside down, and 45 degrees centre the sectors on the axes. A step
    // to +x gives 0 + 45 = 45, so 0.5 rounds up to 1; a step to +y gives -90 + 45 = -45, wrapped
    // to 315, so 3.5 rounds up to 4.
    double angle = std::atan2(static_cast<double>(from.y - toPoint.y), static_cast<double>(toPoint.x - from.x))
            * 180.0 / std::numbers::pi
        + 45.0;
    if (angle < 0.0) {
        angle += 360.0;
    } else if (angle >= 360.0) {
        angle -= 360.0;
    }
    // The diagonals fall on sector borders; rounding noise must not push them over.
    UpdateContentByDirection(static_cast<int>(std::ceil(angle / 90.0 - 1e-9)));
}

void PlayerMoveLogic::SetFlip(bool flip)
{
    auto* mapObject = dynamic_cast<MapObject*>(GetIsoObject());
    if (mapObject == nullptr) {
        return;
    }
    // A model stored as rotated swaps the sense of the flip; without a model the art is mirrored
    // against it.
    const bool storedRotated = mapObject->UserMapObject != nullptr && mapObject->UserMapObject->IsRotated;
    mapObject->SetIsRotated(storedRotated ? flip : !flip);
}

void PlayerMoveLogic::SetMove(bool /*move*/)
{
    MapObjectAnimQueueComponent* queue = AnimQueue();
    if (queue == nullptr) {
        return;
    }
    // The argument is ignored and IsMoving decides. A walk that already heads the queue is left
    // running, so repeated calls do not restart it.
    if (IsMoving) {
        const std::string walk = GetWalkAnim();
        if (!walk.empty() && queue->CurName() != walk) {
            queue->PlayAnim(walk, true, true, false).Done();
        }
        return;
    }
    const AbstractAnimationController* controller = queue->AnimationController();
    const std::optional<std::string> idle = queue->IdleAnim();
    if (controller == nullptr || !idle || controller->CurrentPlayingAnimation() == idle) {
        return;
    }
    // A walk loop holds the queue's head until it is stopped.
    if (queue->CurLoop()) {
        queue->StopQueue();
    }
    queue->PlayIdle();
}

bool PlayerMoveLogic::RandomMove()
{
    if (!IsRandomMoving()) {
        return false;
    }
    // An earlier walk may have left another speed behind, so each random step starts from the
    // walking one.
    Speed = static_cast<float>(WalkSpeed);
    return IsoRandomMovableLogic::RandomMove();
}

engine::Promise<void> PlayerMoveLogic::FastMoveOrWalkByPath(std::optional<PathFinder::Path> path, int tpLength)
{
    if (path && tpLength < 2) {
        return MoveByPath(std::move(path));
    }
    return FastMoveByPath(std::move(path), tpLength);
}
