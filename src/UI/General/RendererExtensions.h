#pragma once
// Rectangle tests of UI elements against the screen and against each other,
// through the main camera: which rows of a list are on screen, whether an
// offer icon shows inside its panel.

#include "engine/core/Vector.h"

#include <array>

namespace engine {
class RectTransform;
}

class RendererExtensions {
public:
    RendererExtensions() = delete;

    // False without a parent or a main camera; else whether a world corner
    // projects inside the screen as it is now.
    static bool IsVisible(const engine::RectTransform& rectTransform);
    // Whether a world corner projects into the other rectangle's screen rectangle.
    static bool IsVisibleIn(const engine::RectTransform& rectTransform, const engine::RectTransform& checkTransform);
    // From the bottom-left corner's projection to the top-right one's.
    static engine::Rect ToScreenSpaceRect(const engine::RectTransform& rectTransform);
    static bool Overlaps(const engine::RectTransform& a, const engine::RectTransform& b);
    static bool Overlaps(const engine::RectTransform& a, const engine::RectTransform& b, bool allowInverse);
    // The size delta times the lossy scale, centred on the world position.
    static engine::Rect WorldRect(const engine::RectTransform& rectTransform);
    // The same with the rectangle's own width and height.
    static engine::Rect WorldRect2(const engine::RectTransform& rectTransform);

    // The screen rectangle of the last IsVisible test.
    static inline engine::Rect screenBounds;
    // Scratch space shared by the tests, so they allocate nothing.
    static inline std::array<engine::Vector3, 4> objectCorners;
};
