#pragma once
// How a hint display computes the screen point that anchors its hint.

enum class DisplayPosition {
    Transform = 0,
    Mouse = 1,
    MouseStart = 2,
    AnchoredTransform = 3,
    TransformGlobal = 4,
    OppositeSide = 5,
};
