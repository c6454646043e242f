#pragma once
// One thing the renderer has to draw, in world units; the renderer maps it to
// the screen through the main camera. A sprite has a picture; a shape has
// filled polygons and an optional label instead; a sprite over a CPU-written
// image has the image instead of a picture path. A shape's polygons and label
// stay with the component that draws them: read it before the scene changes.

#include "engine/core/Color.h"
#include "engine/core/Vector.h"
#include "engine/scene/SpriteMaterial.h"

#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class PixelImage;

struct Renderable {
    struct Polygon {
        std::vector<Vector2> Points;
        engine::Color Fill;
    };

    std::string PicturePath;
    std::shared_ptr<const PixelImage> Image = nullptr;
    // Unrotated rectangle around the sprite's world centre.
    Rect WorldRect;
    // Degrees about the rectangle's centre, counter-clockwise.
    float Rotation = 0;
    engine::Color Tint;
    SpriteMaterial Material = SpriteMaterial::Normal;
    bool FlipX = false;
    // Convex polygons drawn in order, their points relative to Origin in world space.
    std::span<const Polygon> Shapes;
    Vector2 Origin;
    // Text centred on the label point, of that height in world units.
    std::string_view Label;
    Vector2 LabelPoint;
    float LabelSize = 0;
};

} // namespace engine
