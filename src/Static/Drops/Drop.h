#pragma once
// A fixed reward list: items with their full counts and nested drops, referred
// to by id from contracts, buildings and levels. Nothing here is drawn at
// random. Nested drops are opened to a depth of MaxNesting; a drop that nests
// itself is cut there and logged rather than opened for ever.

#include "Static/Drops/DropItem.h"
#include "Static/Items/ItemCount.h"
#include "Utils/MergeUtil/MergeMembers.h"

#include "engine/json/Mapper.h"
#include "engine/json/OrderedMap.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

class Drop {
public:
    static constexpr int MaxNesting = 16;

    // Turns the entries as read into DropItems, then forgets them.
    void OnDeserialized();

    const std::vector<DropItem>& DropItems() const { return _items; }

    // One count per item entry, unknown items included.
    std::vector<ItemCount> GetItems() const;
    // Item entries of known items, base ones (coins, crystals, experience) and/or the others.
    std::vector<ItemCount> GetItems(bool needBase, bool needOther) const;
    // As GetItems(needBase, needOther), each nested drop opened in its place.
    std::vector<ItemCount> GetItemsDropInner(bool needBase, bool needOther) const;
    // The entries, each nested drop opened in its place.
    std::vector<DropItem> GetAllDropItems() const;
    // The items of GetAllDropItems, each once, in order of first appearance.
    std::vector<std::shared_ptr<Item>> GetAllItems() const;
    // The count of the first top-level entry of that item; 0 without one.
    int GetExp() const;
    int GetMoney1() const;
    int GetMoney2() const;
    ItemCount GetMoney2ItemCount() const;

    // Per entry number: "items:{id}" or "drops:{id}", and its count (none is 0).
    engine::json::OrderedMap<int, std::string> Items;
    engine::json::OrderedMap<int, std::optional<int>> Counts;

private:
    friend struct MergeMembers<Drop>;
    struct Walk;

    void CollectItemsInner(bool needBase, bool needOther, std::vector<ItemCount>& out, Walk& walk) const;
    void CollectDropItems(std::vector<DropItem>& out, Walk& walk) const;
    std::shared_ptr<Drop> Open(const DropItem& entry, Walk& walk) const;
    int CountOf(const std::shared_ptr<::Item>& item) const;

    std::vector<DropItem> _items;
};

ENGINE_JSON_RECORD(Drop);

template <>
struct MergeMembers<Drop> {
    static constexpr std::string_view Name = "Drop";
    static constexpr auto Members = std::make_tuple(ParamDecorator("Items", &Drop::Items, MergeType::REWRITE),
        ParamDecorator("Counts", &Drop::Counts, MergeType::REWRITE),
        ParamDecorator("_items", &Drop::_items, MergeType::REWRITE));
};
