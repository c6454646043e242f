/*
 * Builds the renderable for a shape; the label point is moved into world space here, while the
 * polygons stay relative and travel with their origin.
 */
#include "engine/scene/ShapeRenderer.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

namespace engine {

Renderable ShapeRenderer::ToRenderable() const
{
    const Vector2 origin = GetGameObject().GetTransform().Position().XY();
    Renderable shape;
    shape.Shapes = Polygons;
    shape.Origin = origin;
    if (LabelShown) {
        shape.Label = Label;
    }
    shape.LabelPoint = LabelPoint + origin;
    shape.LabelSize = LabelSize;
    return shape;
}

} // namespace engine
