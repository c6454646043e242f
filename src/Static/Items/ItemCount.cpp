/*
 * Resolves a count to its item, compares counts by item and scales a count from a reward. Nearly
 * everything goes through GetItem, which prefers a held item object and otherwise asks the static
 * catalogue, so results for plain counts depend on the static data being loaded.
 */
#include "Static/Items/ItemCount.h"

#include "engine/json/RecordCodec.h"

#include "Game.h"
#include "Static/Entities/Entity.h"
#include "Static/Entities/EntityCount.h"
#include "Static/Items/Item.h"
#include "Static/Items/Items.h"
#include "Static/StaticData.h"

#include <cmath>
#include <utility>

ItemCount::ItemCount(const std::shared_ptr<Item>& item, int count, std::string replaceIconPath)
    : Count(count), ReplaceIconPath(std::move(replaceIconPath))
{
    SetItem(item);
}

std::shared_ptr<Item> ItemCount::GetItem() const
{
    if (_directItem) {
        return _directItem;
    }
    if (!Game::Static || !Game::Static->Items) {
        return nullptr;
    }
    return Game::Static->Items->Get(ItemId);
}

void ItemCount::SetItem(const std::shared_ptr<Item>& item)
{
    ItemId = item ? item->Id : 0;
}

ItemCount ItemCount::Clone() const
{
    ItemCount copy(ItemId, Count, ReplaceIconPath);
    // The constructor above takes just an id, so the held object has to be carried over separately
    // for the copy to stay direct.
    copy._directItem = _directItem;
    return copy;
}

std::string ItemCount::ToString() const
{
    auto item = GetItem();
    return "ItemCount " + (item ? item->ModelId : std::string()) + "(" + std::to_string(ItemId) + ")-"
        + std::to_string(Count);
}

int ItemCount::UserCount() const
{
    auto item = GetItem();
    return item ? item->UserAmountFromAreaAndMain() : 0;
}

void ItemCount::UpdateCountBySelfPercent(const ItemCount& reward)
{
    if (!BonusPercent || !IsSameItem(reward)) {
        return;
    }
    // Replaces the old count rather than adding to it: 15 percent of a reward of 10 is 1.5, which
    // becomes 2.
    Count = static_cast<int>(std::ceil(*BonusPercent * static_cast<float>(reward.Count) / 100.0f));
}

void ItemCount::UpdateCountBySelfPercent(const std::vector<ItemCount>& rewards)
{
    for (const auto& reward : rewards) {
        if (IsSameItem(reward)) {
            UpdateCountBySelfPercent(reward);
            return;
        }
    }
}

bool ItemCount::IsSameItem(const ItemCount& other) const
{
    auto item = GetItem();
    auto otherItem = other.GetItem();
    if (item || otherItem) {
        // This compares object identity, so a direct item and a catalogue item with equal ids
        // still differ, as do a found and an unknown item.
        return item == otherItem;
    }
    return ItemId == other.ItemId;
}

ItemCount::ItemCountDirect::ItemCountDirect(std::shared_ptr<Item> item, int count, std::string replaceIconPath)
    : ItemCount(item, count, std::move(replaceIconPath))
{
    // The base constructor reads the id from item first, so the pointer is moved only now. It
    // lives in the base part and survives copying into a plain ItemCount.
    _directItem = std::move(item);
}

ItemCount::ItemCountDirect::ItemCountDirect(const ItemCount& itemCount)
    : ItemCountDirect(itemCount.GetItem(), itemCount.Count, itemCount.ReplaceIconPath)
{
}

ItemCount::ItemCountDirect ItemCount::ItemCountDirect::FromEntityCount(const EntityCount& entityCount)
{
    const std::shared_ptr<::Entity> entity = entityCount.Entity();
    return ItemCountDirect(entity ? Item::OfEntity(*entity) : std::make_shared<Item>(), entityCount.Count);
}

template struct engine::json::RecordCodec<ItemCount>;
