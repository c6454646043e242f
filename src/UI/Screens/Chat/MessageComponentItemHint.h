#pragma once
// A press on the item shows its production hint; the hint shows the item
// stored when it opens.

#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"

#include <memory>

namespace engine {
class GameObject;
}
class Item;
class ItemProductionHint;

class MessageComponentItemHint : public engine::Component {
public:
    engine::Handle<engine::GameObject> clickObject;

    void Setup(std::shared_ptr<Item> item);
    void Refresh(std::shared_ptr<Item> item) { _item = std::move(item); }
    void ShowHint(ItemProductionHint& hint) const;
    const std::shared_ptr<Item>& Shown() const { return _item; }

private:
    std::shared_ptr<Item> _item;
    bool _hintInitialized = false;
};
