/*
 * Draws a random speed for the base class at construction and turns flip requests into mirroring
 * relative to the object's initial x scale.
 */
#include "IsoEngine/BeeMoveLogic.h"

#include "IsoEngine/IsoObject.h"
#include "engine/core/Random.h"

#include <random>

namespace {

float BeeSpeed()
{
    return engine::Random::Range(BeeMoveLogic::MIN_SPEED, BeeMoveLogic::MAX_SPEED);
}

} // namespace

BeeMoveLogic::BeeMoveLogic(float, bool diagonal) : IsoMovableLogic(BeeSpeed(), diagonal) {}

void BeeMoveLogic::SetIsoObject(IsoObject* isoObject)
{
    IsoMovableLogic::SetIsoObject(isoObject);
    initialMinus = isoObject != nullptr && isoObject->GetTransform().LocalScale().x < 0.0f;
}

// With a positive initial scale, flip true gives unmirrored and flip false mirrored; a negative
// one reverses both.
void BeeMoveLogic::SetFlip(bool flip)
{
    SetMirrored(flip ? initialMinus : !initialMinus);
}
