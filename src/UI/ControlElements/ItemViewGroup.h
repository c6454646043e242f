#pragma once
// A row of item pictures: each shown picture holds one item's icon and a
// press-and-hold hint of the item; pictures without an item are hidden.

#include "UI/Panels/Interfaces.h"

#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"

#include <memory>
#include <vector>

class Item;

namespace engine {
class Image;
} // namespace engine

class ItemViewGroup : public engine::Component,
                      public Interfaces::IContentCollectionSettable<std::shared_ptr<Item>> {
public:
    std::vector<engine::Handle<engine::Image>> views;

    // Items beyond the number of pictures are not shown.
    void SetContent(const std::vector<std::shared_ptr<Item>>& items) override;
};
