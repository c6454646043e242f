#include "IsoEngine/BeeMoveLogic.h"

#include "IsoEngine/IsoObject.h"

#include <random>

namespace {

float BeeSpeed()
{
    static std::mt19937 generator{std::random_device{}()};
    return std::uniform_real_distribution<float>{BeeMoveLogic::MIN_SPEED, BeeMoveLogic::MAX_SPEED}(generator);
}

} // namespace

BeeMoveLogic::BeeMoveLogic(float, bool diagonal) : IsoMovableLogic(BeeSpeed(), diagonal) {}

void BeeMoveLogic::SetIsoObject(IsoObject* isoObject)
{
    IsoMovableLogic::SetIsoObject(isoObject);
    initialMinus = isoObject != nullptr && isoObject->GetTransform().LocalScale().x < 0.0f;
}

void BeeMoveLogic::SetFlip(bool flip)
{
    SetMirrored(flip ? initialMinus : !initialMinus);
}
