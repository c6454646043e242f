#pragma once
// An item's icon and count on a view.

#include "Static/Items/ItemCount.h"

#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"

namespace engine {
class Image;
class Text;
} // namespace engine

class MessageComponentItem : public engine::Component {
public:
    engine::Handle<engine::Image> image;
    engine::Handle<engine::Text> label;

    void Setup(const ItemCount& itemCount);
    // Redraws only a changed value.
    void Refresh(const ItemCount& itemCount);
    const ItemCount& Shown() const { return _itemCount; }

private:
    ItemCount _itemCount;
};
