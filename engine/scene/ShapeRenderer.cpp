#include "engine/scene/ShapeRenderer.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

namespace engine {

Renderable ShapeRenderer::ToRenderable() const
{
    const Vector2 origin = GetTransform().Position().XY();
    Renderable shape;
    shape.Shapes.reserve(Polygons.size());
    for (const Renderable::Polygon& polygon : Polygons) {
        Renderable::Polygon& placed = shape.Shapes.emplace_back(Renderable::Polygon{{}, polygon.Fill});
        placed.Points.reserve(polygon.Points.size());
        for (const Vector2 point : polygon.Points) {
            placed.Points.push_back(point + origin);
        }
    }
    if (LabelShown) {
        shape.Label = Label;
    }
    shape.LabelPoint = LabelPoint + origin;
    shape.LabelSize = LabelSize;
    return shape;
}

} // namespace engine
