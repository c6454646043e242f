#pragma once
// A hint with an item's name.

#include "UI/Hints/HintGeneric.h"

#include "engine/scene/Handle.h"

#include <memory>

class Item;

namespace engine {
class Text;
} // namespace engine

class ItemNameHint : public HintGeneric<std::shared_ptr<Item>> {
public:
    engine::Handle<engine::Text> text;

    void SetData(std::shared_ptr<Item> data) override;
};
