#pragma once
// Makes the renderers of an object's subtree sort as one unit among the other
// renderers, with this group's layer and order; inside the group they sort by
// their own.

#include "engine/scene/Component.h"
#include "engine/scene/SortingLayer.h"

#include <string>

namespace engine {

class SortingGroup : public Component {
public:
    SortingGroup() : Component(Component::DrawnKind::Group) {}

    const std::string& SortingLayerName() const { return _sortingLayerName; }
    void SetSortingLayerName(std::string name) { _sortingLayerName = std::move(name); }
    int SortingOrder() const { return _sortingOrder; }
    void SetSortingOrder(int order) { _sortingOrder = order; }

private:
    std::string _sortingLayerName{SortingLayer::DefaultName};
    int _sortingOrder = 0;
};

} // namespace engine
