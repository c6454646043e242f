#pragma once
// One cell of the backpack strip: the item with its count, its name in a hover
// hint, and on a tap the island's fast search for where the item comes from.
// A cell without an item stays empty and does nothing.

#include "UI/General/ScrollItemViewContent.h"

#include "engine/scene/Handle.h"

#include <memory>

namespace engine {
class Button;
class Image;
} // namespace engine

class Item;
class ItemCountView;

class BackpackItemContent : public ScrollItemViewContent {
public:
    static constexpr float HINT_OFFSET_X = 50.0f;
    static constexpr float HINT_OFFSET_Y = 100.0f;

    engine::Handle<ItemCountView> itemCountView;
    engine::Handle<engine::Image> btnImage;
    engine::Handle<engine::Button> btn;
    std::shared_ptr<Item> CurrentItem;

    void SetData(const std::shared_ptr<void>& data) override;
    void GetHelpForCurrentItem();

protected:
    void Awake() override;
};
