/*
 * Tests a local point against each path until one contains it, and measures the bounds around the
 * points of all paths.
 */
#include "engine/scene/PolygonCollider2D.h"

#include <algorithm>

namespace engine {

namespace {

// On the segment from a to b, ends included.
bool OnSegment(Vector2 point, Vector2 a, Vector2 b)
{
    float cross = (b.x - a.x) * (point.y - a.y) - (b.y - a.y) * (point.x - a.x);
    // A zero cross product only puts the point on the endless line through a and b; the range
    // checks limit it to the segment.
    return cross == 0 && point.x >= std::min(a.x, b.x) && point.x <= std::max(a.x, b.x)
        && point.y >= std::min(a.y, b.y) && point.y <= std::max(a.y, b.y);
}

// Even-odd crossings of a ray to the right; edges count as inside.
bool PathContains(const std::vector<Vector2>& path, Vector2 point)
{
    if (path.size() < 3) {
        return false;
    }
    bool inside = false;
    // j trails i by one and starts at the last point, so the closing edge is tested too.
    for (std::size_t i = 0, j = path.size() - 1; i < path.size(); j = i++) {
        Vector2 a = path[i];
        Vector2 b = path[j];
        if (OnSegment(point, a, b)) {
            return true;
        }
        // The first condition also rules out level edges, so the division never meets b.y equal to
        // a.y.
        if ((a.y > point.y) != (b.y > point.y) && point.x < (b.x - a.x) * (point.y - a.y) / (b.y - a.y) + a.x) {
            inside = !inside;
        }
    }
    return inside;
}

} // namespace

bool PolygonCollider2D::ContainsLocal(Vector2 point) const
{
    return std::any_of(_paths.begin(), _paths.end(), [point](const std::vector<Vector2>& path) { return PathContains(path, point); });
}

Rect PolygonCollider2D::LocalBounds() const
{
    bool any = false;
    Vector2 low;
    Vector2 high;
    for (const std::vector<Vector2>& path : _paths) {
        for (Vector2 point : path) {
            // The first point seeds both corners; starting from zero would stretch the bounds to
            // the origin.
            low = any ? Vector2{std::min(low.x, point.x), std::min(low.y, point.y)} : point;
            high = any ? Vector2{std::max(high.x, point.x), std::max(high.y, point.y)} : point;
            any = true;
        }
    }
    return any ? Rect{low.x, low.y, high.x - low.x, high.y - low.y} : Rect{};
}

} // namespace engine
