#pragma once
// Draws flat filled polygons at its object, with an optional label: what a
// picture that does not exist is drawn as. Points are relative to the
// object's world position; it sorts with the sprites by layer and order.

#include "engine/scene/Component.h"
#include "engine/scene/Renderable.h"
#include "engine/scene/SortingLayer.h"

#include <string>
#include <vector>

namespace engine {

class ShapeRenderer : public Component {
public:
    ShapeRenderer() : Component(Component::DrawnKind::Shape) {}

    std::vector<Renderable::Polygon> Polygons;
    std::string Label;
    // The game may leave the label out for a frame, keeping its text.
    bool LabelShown = true;
    // Relative to the object, like the points.
    Vector2 LabelPoint;
    float LabelSize = 0.12f;

    const std::string& SortingLayerName() const { return _sortingLayerName; }
    void SetSortingLayerName(std::string name) { _sortingLayerName = std::move(name); }
    int SortingOrder() const { return _sortingOrder; }
    void SetSortingOrder(int order) { _sortingOrder = order; }

    // The shape at the object's world position, pointing at its polygons and label.
    Renderable ToRenderable() const;

private:
    std::string _sortingLayerName{SortingLayer::DefaultName};
    int _sortingOrder = 0;
};

} // namespace engine
