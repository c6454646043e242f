#pragma once
// One thing a UI canvas draws: an image (a picture, or a plain colour when it
// has none) or a block of text. Geometry is in screen pixels with the origin at
// the bottom-left and y growing upwards.

#include "engine/core/Color.h"
#include "engine/core/Vector.h"
#include "engine/ui/TextAnchor.h"
#include "engine/ui/UiMaterial.h"

#include <memory>
#include <optional>
#include <string>

namespace engine {

class Graphic;
class PixelImage;

struct UiDrawItem {
    enum class Kind { Image, Text };

    Kind Type = Kind::Image;
    // Unrotated rectangle around the element's centre.
    Rect ScreenRect;
    // Degrees about the centre, counter-clockwise.
    float Rotation = 0;
    // The graphic's colour with the alpha of the canvas groups above it.
    Color Tint;
    // The masks above the element, intersected; none when nothing clips it.
    std::optional<Rect> Clip;

    std::string PicturePath;
    // A CPU-written picture drawn instead of the picture file.
    std::shared_ptr<const PixelImage> Image;
    UiMaterial Material = UiMaterial::Normal;

    std::string Text;
    // Pixels on screen.
    float FontSize = 0;
    TextAnchor Alignment = TextAnchor::UpperLeft;
    // An outline around the glyphs, in screen pixels; none at 0.
    float OutlinePixels = 0;
    Color OutlineColour;

    // The graphic it was drawn from, for checks of what a screen shows; valid
    // until the scene changes.
    const Graphic* Source = nullptr;
};

} // namespace engine
