#pragma once
// One or more polygons, each through its points in order, relative to the
// collider's offset; the shape is their union, as a drawing of several
// polygons covers what any of them covers. A path of fewer than three points
// contains nothing.

#include "engine/scene/Collider2D.h"

#include <vector>

namespace engine {

class PolygonCollider2D : public Collider2D {
public:
    const std::vector<std::vector<Vector2>>& Paths() const { return _paths; }
    void SetPoints(std::vector<Vector2> points) { SetPaths({std::move(points)}); }
    void SetPaths(std::vector<std::vector<Vector2>> paths)
    {
        _paths = std::move(paths);
        MarkShapeChanged();
    }

protected:
    bool ContainsLocal(Vector2 point) const override;
    Rect LocalBounds() const override;

private:
    std::vector<std::vector<Vector2>> _paths;
};

} // namespace engine
