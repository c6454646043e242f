#pragma once
// A picture as sprite renderers draw it: the picture's path, its size in
// pixels, how many pixels make one world unit, and the pivot (0..1 of the size)
// that sits at the object's position. A sprite over a CPU-written image draws
// that image instead of a picture file.

#include "engine/core/Vector.h"

#include <memory>
#include <string>

namespace engine {

class PixelImage;

struct Sprite {
    std::string PicturePath;
    Vector2 Size;
    float PixelsPerUnit = 100;
    Vector2 Pivot{0.5f, 0.5f};
    std::shared_ptr<const PixelImage> Image = nullptr;

    // Size in world units at scale 1.
    Vector2 WorldSize() const { return PixelsPerUnit > 0 ? Size / PixelsPerUnit : Vector2{}; }
};

} // namespace engine
