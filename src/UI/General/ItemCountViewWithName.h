#pragma once
// An item count view that also writes the item's name.

#include "UI/General/ItemCountView.h"

class ItemCountViewWithName : public ItemCountView {
public:
    engine::Handle<engine::Text> item_name;

    engine::Text* ItemName() const { return item_name.Get(); }

    // The name (empty for no item) first, then the icon as the base view loads it.
    IconPromise SetItem(std::shared_ptr<Item> item, std::optional<std::string> replaceIconPath = std::nullopt) override;
};
