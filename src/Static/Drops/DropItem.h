#pragma once
// One entry of a drop: an item of the catalogue with its count, or a nested drop.

#include <memory>
#include <string_view>

class Item;
class Drop;

class DropItem {
public:
    enum class DropItemType { Item = 0, Drop = 1 };

    DropItem() = default;
    // "items:{id}" or "drops:{id}"; any other text names neither.
    DropItem(std::string_view item, int count);

    DropItemType Type() const { return _drop != 0 ? DropItemType::Drop : DropItemType::Item; }
    // None for a nested drop or an unknown id.
    std::shared_ptr<::Item> GetItem() const;
    // None for an item entry or an unknown id.
    std::shared_ptr<::Drop> GetDrop() const;
    int ItemId() const { return _item; }
    int DropId() const { return _drop; }

    int Count = 0;

private:
    int _item = 0;
    int _drop = 0;
};
