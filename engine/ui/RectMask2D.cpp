/*
 * Insets the element's own rectangle by the mask padding; oversized padding collapses it to zero,
 * so 150 + 100 across 200 gives 0.
 */
#include "engine/ui/RectMask2D.h"

#include "engine/ui/RectTransform.h"

#include <algorithm>

namespace engine {

Rect RectMask2D::LocalClipRect() const
{
    Rect rect = RectTransform::Ensure(GetGameObject()).LocalRect();
    float width = std::max(0.0f, rect.width - _padding.Horizontal());
    float height = std::max(0.0f, rect.height - _padding.Vertical());
    return {rect.x + _padding.Left, rect.y + _padding.Bottom, width, height};
}

} // namespace engine
