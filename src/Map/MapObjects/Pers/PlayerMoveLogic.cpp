#include "Map/MapObjects/Pers/PlayerMoveLogic.h"

#include "Map/Components/MapObjectAnimQueueComponent.h"
#include "Map/MapObject.h"

#include <utility>

PlayerMoveLogic::PlayerMoveLogic(float speed, float runSpeed)
    : IsoRandomMovableLogic(speed, false)
    , WalkSpeed(speed)
    , RunSpeed(runSpeed)
{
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

void PlayerMoveLogic::SetMove(bool moving)
{
    const std::string walk = GetWalkAnim();
    if (walk.empty()) {
        return;
    }
    const std::string anim = moving ? walk : StayAnim();
    if (anim == _moveAnim) {
        return;
    }
    MapObjectAnimQueueComponent* queue = AnimQueue();
    if (queue == nullptr) {
        return;
    }
    _moveAnim = anim;
    if (moving) {
        queue->PlayAnim(anim, true, false, true).Done();
    } else {
        queue->SetIdleAnim(anim);
        queue->StopQueue();
        queue->PlayIdle();
    }
}

void PlayerMoveLogic::MakeMove(IsoCell move, std::function<void()> again)
{
    Speed = WalkSpeed;
    IsoRandomMovableLogic::MakeMove(move, std::move(again));
}
