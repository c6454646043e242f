#pragma once
// One cell of the developer item list: the item's picture and name; a tap
// opens the add window for it. An empty cell only fills the row.

#include "UI/General/ScrollItemViewContent.h"

#include "engine/scene/Handle.h"

#include <memory>

namespace engine {
class GameObject;
class Image;
class Text;
} // namespace engine
class BasicButton;
class Item;

class CheatItemsSlotView : public ScrollItemViewContent {
public:
    static void Attach(engine::GameObject& root);

    void SetData(const std::shared_ptr<void>& data) override;
    // The player's amount in area 1, items in flight left out.
    int Count() const;

    engine::Handle<engine::Image> image;
    engine::Handle<engine::Text> itemName;
    BasicButton* buttonClick = nullptr;
    std::shared_ptr<::Item> Item;
};
