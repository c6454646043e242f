#pragma once
// The base of the item bubbles: an item's name and one text about it, and a
// background whose pointer turns to face an anchor above the bubble.

#include "UI/Hints/HintGeneric.h"

#include "engine/scene/Handle.h"

#include <memory>
#include <string>

class Item;

namespace engine {
class GameObject;
class Text;
} // namespace engine

class ItemHintBubble : public HintGeneric<std::shared_ptr<Item>> {
public:
    engine::Handle<engine::GameObject> background;
    engine::Handle<engine::Text> resultName;
    engine::Handle<engine::Text> resultDesc;

protected:
    // Fills the name and the text (hidden when empty and `hideEmpty`), fades
    // in, and flips the background one frame later.
    void Fill(std::shared_ptr<Item> item, const std::string& desc, bool hideEmpty);
};
