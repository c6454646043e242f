/*
 * Takes the smaller of the two side ratios as one scale, then shifts the target by its pivot so
 * that its middle lands on the local origin.
 */
#include "UI/Utils/RectFitter.h"

#include <algorithm>

namespace {

float Ratio(float constraint, float target, float border)
{
    if (target == 0) {
        return 0;
    }
    // With a border of 5, a side of 100 against a target of 50 gives 95 / 50 = 1.9; a side of 4 is
    // not reduced and gives 0.08.
    return (border < constraint ? constraint - border : constraint) / target;
}

} // namespace

engine::RectTransform* RectFitter::FitRectTransformScale(
    engine::RectTransform* target, const engine::RectTransform* constraints, float border)
{
    if (target == nullptr || constraints == nullptr) {
        return target;
    }
    const engine::Vector2 size = target->Size();
    const engine::Vector2 box = constraints->Size();
    const float scale = std::min(Ratio(box.x, size.x, border), Ratio(box.y, size.y, border));
    const engine::Vector2 pivot = target->Pivot();
    target->SetLocalScale({scale, scale, 0});
    // A pivot at 0.5 needs no shift; a pivot at 0 with a scaled width of 100 is placed at x = -50.
    target->SetLocalPosition({scale * size.x * (pivot.x - 0.5f), scale * size.y * (pivot.y - 0.5f), 0});
    return target;
}
