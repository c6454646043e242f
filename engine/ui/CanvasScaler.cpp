/*
 * Turns a screen size into a canvas scale factor, either fixed or blended from the width and
 * height ratios.
 */
#include "engine/ui/CanvasScaler.h"

#include <algorithm>
#include <cmath>

namespace engine {

float CanvasScaler::ComputeScaleFactor(Vector2 screenSize) const
{
    if (_scaleMode == ScaleMode::ConstantPixelSize) {
        return _scaleFactor > 0 ? _scaleFactor : 1.0f;
    }
    if (screenSize.x <= 0 || screenSize.y <= 0 || _referenceResolution.x <= 0 || _referenceResolution.y <= 0) {
        return 1;
    }
    // A 1600x600 screen against 800x600 gives logs 1 and 0; a match of 0.5 yields 2^0.5, about
    // 1.41.
    float logWidth = std::log2(screenSize.x / _referenceResolution.x);
    float logHeight = std::log2(screenSize.y / _referenceResolution.y);
    float match = std::clamp(_matchWidthOrHeight, 0.0f, 1.0f);
    return std::exp2(logWidth + (logHeight - logWidth) * match);
}

} // namespace engine
