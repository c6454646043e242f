#pragma once
// A number of pieces of one catalogue item: prices, rewards, needs and drops.
// The item is kept by id and looked up in the catalogue when asked for; a
// direct count (ItemCountDirect) holds the item object itself, for items that
// are not in the catalogue, and stays direct when copied.

#include "Utils/MergeUtil/MergeMembers.h"

#include "engine/json/Mapper.h"

#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

class Item;
struct EntityCount;

struct ItemCount {
    struct ItemCountDirect;

    ItemCount() = default;
    ItemCount(int itemId, int count, std::string replaceIconPath = {})
        : ItemId(itemId), Count(count), ReplaceIconPath(std::move(replaceIconPath))
    {
    }
    // No item stores the id 0.
    ItemCount(const std::shared_ptr<Item>& item, int count, std::string replaceIconPath = {});

    // The held item of a direct count, else the catalogue's item of ItemId; none for an unknown id.
    std::shared_ptr<Item> GetItem() const;
    // Stores the item's id, or 0 for no item.
    void SetItem(const std::shared_ptr<Item>& item);

    void AddCount(int count) { Count += count; }
    void RemoveReplaceIcon() { ReplaceIconPath.clear(); }

    // A plain count of the same item, count and icon: a price's price, a time's
    // time and a bonus percent are not copied; a direct count stays direct.
    ItemCount Clone() const;

    // "ItemCount {code}({id})-{count}"; the code is empty for an unknown item.
    std::string ToString() const;

    // The player's count on the current area together with the main farm; 0 for an unknown item.
    int UserCount() const;
    bool EnoughInUser() const { return UserCount() >= Count; }

    // With a bonus percent and a reward of the same item, the count becomes that
    // percent of the reward's count, rounded up.
    void UpdateCountBySelfPercent(const ItemCount& reward);
    // The same with the first reward of this count's item, if any.
    void UpdateCountBySelfPercent(const std::vector<ItemCount>& rewards);

    // Whether both name the same item: the same looked-up object, or, when
    // neither is in the catalogue, the same id.
    bool IsSameItem(const ItemCount& other) const;

    // Counts are equal when item id and count are.
    bool operator==(const ItemCount& other) const { return ItemId == other.ItemId && Count == other.Count; }

    int ItemId = 0;
    int Count = 0;
    // Shown in place of the item's own icon when set.
    std::string ReplaceIconPath;
    std::optional<float> BonusPercent;

protected:
    std::shared_ptr<Item> _directItem;
};

// An item count built from an item object rather than from a catalogue id.
struct ItemCount::ItemCountDirect : ItemCount {
    ItemCountDirect(std::shared_ptr<Item> item, int count, std::string replaceIconPath = {});
    // The other count's item object, count and icon.
    explicit ItemCountDirect(const ItemCount& itemCount);

    // The entity shown where an item is expected: a bare item with the
    // entity's code (none for an unknown entity) and the entity count's count.
    static ItemCountDirect FromEntityCount(const EntityCount& entityCount);
};

template <>
struct engine::json::Mapping<ItemCount> {
    using T = ItemCount;
    static constexpr auto Fields = std::make_tuple(
        Field("id", &T::ItemId),
        Field("cnt", &T::Count),
        Field("icon", &T::ReplaceIconPath).OmitDefault(),
        Field("prc", &T::BonusPercent));
};
ENGINE_JSON_RECORD(ItemCount);

template <>
struct MergeMembers<ItemCount> {
    static constexpr auto Members = std::make_tuple(ParamDecorator("ItemId", &ItemCount::ItemId, MergeType::REWRITE),
        ParamDecorator("Count", &ItemCount::Count, MergeType::REWRITE),
        ParamDecorator("ReplaceIconPath", &ItemCount::ReplaceIconPath, MergeType::REWRITE),
        ParamDecorator("BonusPercent", &ItemCount::BonusPercent, MergeType::REWRITE));
};
