#pragma once
// A picture as sprite renderers draw it: the picture's path, its size in
// pixels, how many pixels make one world unit, and the pivot (0..1 of the size)
// that sits at the object's position.

#include "engine/core/Vector.h"

#include <string>

namespace engine {

struct Sprite {
    std::string PicturePath;
    Vector2 Size;
    float PixelsPerUnit = 100;
    Vector2 Pivot{0.5f, 0.5f};

    // Size in world units at scale 1.
    Vector2 WorldSize() const { return PixelsPerUnit > 0 ? Size / PixelsPerUnit : Vector2{}; }
};

} // namespace engine
