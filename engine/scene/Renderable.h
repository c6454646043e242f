#pragma once
// One sprite the renderer has to draw, in world units; the renderer maps it to
// the screen through the main camera.

#include "engine/core/Color.h"
#include "engine/core/Vector.h"

#include <string>

namespace engine {

struct Renderable {
    std::string PicturePath;
    // Unrotated rectangle around the sprite's world centre.
    Rect WorldRect;
    // Degrees about the rectangle's centre, counter-clockwise.
    float Rotation = 0;
    engine::Color Tint;
    bool FlipX = false;
};

} // namespace engine
