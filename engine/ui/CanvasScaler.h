#pragma once
// Sets the scale factor of the canvas on the same object: a constant factor, or
// one that scales the reference resolution to the screen, matching the width,
// the height or a blend of both (0 = width, 1 = height, on a log scale so that
// halving one and doubling the other cancel out).

#include "engine/core/Vector.h"
#include "engine/scene/Component.h"

namespace engine {

class CanvasScaler : public Component {
public:
    enum class ScaleMode { ConstantPixelSize, ScaleWithScreenSize };

    ScaleMode UiScaleMode() const { return _scaleMode; }
    void SetUiScaleMode(ScaleMode mode) { _scaleMode = mode; }
    float ScaleFactor() const { return _scaleFactor; }
    void SetScaleFactor(float factor) { _scaleFactor = factor; }
    Vector2 ReferenceResolution() const { return _referenceResolution; }
    void SetReferenceResolution(Vector2 resolution) { _referenceResolution = resolution; }
    float MatchWidthOrHeight() const { return _matchWidthOrHeight; }
    void SetMatchWidthOrHeight(float match) { _matchWidthOrHeight = match; }

    // The factor for this screen size; 1 when the sizes give no usable ratio.
    float ComputeScaleFactor(Vector2 screenSize) const;

private:
    ScaleMode _scaleMode = ScaleMode::ConstantPixelSize;
    float _scaleFactor = 1;
    Vector2 _referenceResolution{800, 600};
    float _matchWidthOrHeight = 0;
};

} // namespace engine
