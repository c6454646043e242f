/*
 * Mirrors the animal's art and picks its walk clip from the direction it faces. A direction change
 * runs the base logic first, then the mirroring, then the clip, which plays only while IsHeading
 * is set and returns true.
 */
#include "IsoEngine/DogMoveLogic.h"

#include "IsoEngine/IsoObject.h"
#include "Utils/AnimationController/AbstractAnimationController.h"

#include "engine/scene/GameObject.h"


namespace {

constexpr float NEAR_DISTANCE = 0.6f;

} // namespace

void DogMoveLogic::SetIsoObject(IsoObject* isoObject)
{
    IsoMovableLogic::SetIsoObject(isoObject);
    // The sign at attach time is the reference for later mirroring; a null object counts as not
    // mirrored.
    initialMinus = isoObject != nullptr && isoObject->GetTransform().LocalScale().x < 0.0f;
}

void DogMoveLogic::SetFlip(bool)
{
    // The argument is ignored: directions -1, 1 and 2 keep the attached sign, others such as 3
    // reverse it.
    const bool keepSign = CurrentDirection == -1 || CurrentDirection == 1 || CurrentDirection == 2;
    SetMirrored(keepSign ? initialMinus : !initialMinus);
}

void DogMoveLogic::UpdateContentByDirection(int newDirection)
{
    IsoMovableLogic::UpdateContentByDirection(newDirection);
    SetFlip(false);
    IsoObject* isoObject = GetIsoObject();
    auto* controller = isoObject != nullptr ? isoObject->AnimationController.Get() : nullptr;
    if (controller != nullptr && newDirection != -1 && IsHeading && IsHeading()) {
        controller->Play(WalkAnimation(newDirection, IsLoaded && IsLoaded()), true);
    }
}

engine::Promise<void> DogMoveLogic::MoveToPointPromise(IsoCell point, const engine::GameObject* subPoint)
{
    const engine::Handle<const engine::GameObject> sub = subPoint;
    const bool hasSubPoint = subPoint != nullptr;
    return MoveNearTo(point, NEAR_DISTANCE).Then([this, sub, hasSubPoint] {
        // The handle is tested again on arrival, since the sub-point may be destroyed during the
        // walk.
        IsoObject* isoObject = GetIsoObject();
        if (hasSubPoint && sub && isoObject != nullptr) {
            isoObject->SetWorldPosition(sub->GetTransform().Position());
        }
    });
}

const char* DogMoveLogic::WalkAnimation(int direction, bool loaded)
{
    const bool back = direction == 1 || direction == 4;
    if (loaded) {
        return back ? "out_b" : "out_f";
    }
    return back ? "in_b" : "in_f";
}
