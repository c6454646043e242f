#pragma once
// An item count view that floats up and fades out like a floating text: the
// minus counts of spent items.

#include "UI/Utils/FloatingText.h"

#include "Static/Items/ItemCount.h"

#include <memory>
#include <optional>
#include <string>

class Item;
class ItemCountView;

class FloatingItemCountView : public FloatingText {
public:
    engine::Handle<ItemCountView> itemCountView;

    // Null without a count view.
    std::shared_ptr<Item> GetItem() const;
    void SetItem(std::shared_ptr<Item> item);
    // The count view shows the pack; the view's rectangle is laid out again at once.
    void SetItemCount(const ItemCount& value);
    // The text, then the view's rectangle laid out again at once.
    void SetText(std::optional<std::string> value);

private:
    void RebuildLayout();
};
