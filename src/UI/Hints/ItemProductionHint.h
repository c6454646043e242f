#pragma once
// A hint with an item's name (a buff's type title for a buff) and where to
// get it, or what it is needed for when that is unknown.

#include "UI/Hints/HintGeneric.h"

#include "engine/scene/Handle.h"

#include <memory>
#include <string>

class Item;

namespace engine {
class Text;
} // namespace engine

class ItemProductionHint : public HintGeneric<std::shared_ptr<Item>> {
public:
    engine::Handle<engine::Text> title;
    engine::Handle<engine::Text> desc;

    void SetData(std::shared_ptr<Item> data) override;

    // The where-can-get text, else the need-for text.
    static std::string SourceText(const Item& item);
    // The item's name; a buff's type title for a buff.
    static std::string Title(const Item& item);
};
