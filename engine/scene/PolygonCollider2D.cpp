#include "engine/scene/PolygonCollider2D.h"

#include <algorithm>

namespace engine {

namespace {

// On the segment from a to b, ends included.
bool OnSegment(Vector2 point, Vector2 a, Vector2 b)
{
    float cross = (b.x - a.x) * (point.y - a.y) - (b.y - a.y) * (point.x - a.x);
    return cross == 0 && point.x >= std::min(a.x, b.x) && point.x <= std::max(a.x, b.x)
        && point.y >= std::min(a.y, b.y) && point.y <= std::max(a.y, b.y);
}

} // namespace

bool PolygonCollider2D::ContainsLocal(Vector2 point) const
{
    if (_points.size() < 3) {
        return false;
    }
    // Even-odd crossings of a ray to the right; edges count as inside.
    bool inside = false;
    for (std::size_t i = 0, j = _points.size() - 1; i < _points.size(); j = i++) {
        Vector2 a = _points[i];
        Vector2 b = _points[j];
        if (OnSegment(point, a, b)) {
            return true;
        }
        if ((a.y > point.y) != (b.y > point.y) && point.x < (b.x - a.x) * (point.y - a.y) / (b.y - a.y) + a.x) {
            inside = !inside;
        }
    }
    return inside;
}

Rect PolygonCollider2D::LocalBounds() const
{
    if (_points.empty()) {
        return {};
    }
    Vector2 low = _points.front();
    Vector2 high = low;
    for (Vector2 point : _points) {
        low = {std::min(low.x, point.x), std::min(low.y, point.y)};
        high = {std::max(high.x, point.x), std::max(high.y, point.y)};
    }
    return {low.x, low.y, high.x - low.x, high.y - low.y};
}

} // namespace engine
