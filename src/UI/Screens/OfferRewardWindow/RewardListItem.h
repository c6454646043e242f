#pragma once
// One line of a gift's list: the item's picture and "x" with its count; a
// hover or a press shows the item's name.

#include "Static/Items/ItemCount.h"

#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"

#include <string>

namespace engine {
class Image;
class Text;
} // namespace engine
class HintDisplayBase;
class Item;

class RewardListItem : public engine::Component {
public:
    engine::Handle<engine::Text> count;
    engine::Handle<engine::Image> icon;

    // Finds its fields among the line's nodes ("count", "icon").
    void Bind();
    RewardListItem& SetItemCount(const ItemCount& itemCount);
    void SetCount(const std::string& text);
    void SetIcon(const Item& item);

private:
    engine::Handle<HintDisplayBase> _hint;
};
