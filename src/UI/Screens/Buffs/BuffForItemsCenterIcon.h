#pragma once
// The centre picture of a field buff that names its crops: one icon per crop.

#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"

#include <memory>
#include <vector>

namespace engine {
class GameObject;
class Image;
} // namespace engine
class Item;

class BuffForItemsCenterIcon : public engine::Component {
public:
    // The icon on a layout node, its images the children of its child "itemsImages".
    static BuffForItemsCenterIcon& On(engine::GameObject& node);

    // Image i shows item i; images beyond the list are hidden, items beyond the images left out.
    void Init(const std::vector<std::shared_ptr<Item>>& items);

    std::vector<engine::Handle<engine::Image>> itemsImages;
};
