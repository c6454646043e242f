#pragma once
// Scales a UI rectangle uniformly so that it fits inside another, less a
// border, and centres it by its pivot.

#include "engine/ui/RectTransform.h"

class RectFitter {
public:
    RectFitter() = delete;

    // The scale is the smaller of the constraint's width over the target's and
    // the same for the heights (a side less the border when the border is smaller
    // than it; 0 for a target side of 0). Nothing without either rectangle.
    static engine::RectTransform* FitRectTransformScale(
        engine::RectTransform* target, const engine::RectTransform* constraints, float border = 5);
};
