#pragma once
// The icons of the items the postman will ask for next, one per image.

#include "Static/Items/ItemCount.h"

#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"

#include <vector>

namespace engine {
class Image;
} // namespace engine

class EstatePostmanCooldownNextItems : public engine::Component {
public:
    // Set on the template.
    std::vector<engine::Handle<engine::Image>> _nextItemImages;

    // Items beyond the images are logged and left out.
    void Init(const std::vector<ItemCount>& nextItems);
};
