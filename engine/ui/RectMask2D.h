#pragma once
// Clips the drawing and the pointer hits of everything below it to its own
// rectangle, shrunk by its padding.

#include "engine/core/Vector.h"
#include "engine/scene/Component.h"
#include "engine/ui/RectOffset.h"

namespace engine {

class RectMask2D : public Component {
public:
    const RectOffset& Padding() const { return _padding; }
    void SetPadding(RectOffset padding) { _padding = padding; }

    // The clipping rectangle in the element's own space.
    engine::Rect LocalClipRect() const;

private:
    RectOffset _padding;
};

} // namespace engine
