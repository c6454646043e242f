/*
 * Turns the entry texts and counts of a drop into DropItems and answers queries on them. The flat
 * queries look at this drop's own entries, while the inner ones recurse through nested drops and
 * share one Walk per call, so its limits hold for the whole opening. Open admits a nested drop and
 * raises the depth, and the caller lowers it after the recursion. Items are looked up in the
 * global catalogue at query time, so queries for known items give nothing before it is loaded.
 */
#include "Static/Drops/Drop.h"

#include "engine/json/RecordCodec.h"

#include "Game.h"
#include "Static/Items/Item.h"
#include "Static/Items/Items.h"
#include "Static/StaticData.h"

#include "engine/core/Log.h"

#include <algorithm>

// One opening of nested drops: how deep it is, and whether it has been cut.
struct Drop::Walk {
    // Nested drops open at this moment; 0 while in the top-level drop.
    int Depth = 0;
    // Stays set for the rest of the walk, so later siblings are skipped too, even shallow ones.
    // Otherwise a drop that lists itself twice would double the work at each level.
    bool Cut = false;
};

namespace {

const ::Items* Catalogue()
{
    return Game::Static ? Game::Static->Items.get() : nullptr;
}

bool Wanted(const Item& item, bool needBase, bool needOther)
{
    return item.IsBase() ? needBase : needOther;
}

} // namespace

void Drop::OnDeserialized()
{
    // The raw maps are emptied below, so a second call without a fresh read leaves the drop with
    // no entries.
    _items.clear();
    _items.reserve(Items.size());
    for (const auto& [number, text] : Items) {
        auto count = Counts.find(number);
        // Entry 1 with "items:5" and a missing or null count becomes item 5 with count 0.
        int value = count != Counts.end() && count->second ? *count->second : 0;
        _items.emplace_back(text, value);
    }
    Items.clear();
    Counts.clear();
}

std::vector<ItemCount> Drop::GetItems() const
{
    std::vector<ItemCount> counts;
    for (const auto& entry : _items) {
        if (entry.Type() == DropItem::DropItemType::Item) {
            // Text that names neither kind also has the type Item, so it is listed here with id 0.
            counts.emplace_back(entry.ItemId(), entry.Count);
        }
    }
    return counts;
}

std::vector<ItemCount> Drop::GetItems(bool needBase, bool needOther) const
{
    std::vector<ItemCount> counts;
    for (const auto& entry : _items) {
        auto item = entry.Type() == DropItem::DropItemType::Item ? entry.GetItem() : nullptr;
        if (item && Wanted(*item, needBase, needOther)) {
            counts.emplace_back(item, entry.Count);
        }
    }
    return counts;
}

std::vector<ItemCount> Drop::GetItemsDropInner(bool needBase, bool needOther) const
{
    std::vector<ItemCount> counts;
    Walk walk;
    CollectItemsInner(needBase, needOther, counts, walk);
    return counts;
}

std::vector<DropItem> Drop::GetAllDropItems() const
{
    std::vector<DropItem> entries;
    Walk walk;
    CollectDropItems(entries, walk);
    return entries;
}

std::vector<std::shared_ptr<Item>> Drop::GetAllItems() const
{
    std::vector<std::shared_ptr<Item>> items;
    for (const auto& entry : GetAllDropItems()) {
        auto item = entry.GetItem();
        // Compares pointers, so two entries are the same item when the catalogue returns the same
        // object for both.
        if (item && std::find(items.begin(), items.end(), item) == items.end()) {
            items.push_back(item);
        }
    }
    return items;
}

int Drop::GetExp() const
{
    const auto* items = Catalogue();
    return items ? CountOf(items->Exp()) : 0;
}

int Drop::GetMoney1() const
{
    const auto* items = Catalogue();
    return items ? CountOf(items->Money1()) : 0;
}

int Drop::GetMoney2() const
{
    const auto* items = Catalogue();
    return items ? CountOf(items->Money2()) : 0;
}

ItemCount Drop::GetMoney2ItemCount() const
{
    const auto* items = Catalogue();
    return ItemCount(items ? items->Money2() : nullptr, GetMoney2());
}

void Drop::CollectItemsInner(bool needBase, bool needOther, std::vector<ItemCount>& out, Walk& walk) const
{
    for (const auto& entry : _items) {
        if (entry.Type() == DropItem::DropItemType::Drop) {
            if (auto inner = Open(entry, walk)) {
                inner->CollectItemsInner(needBase, needOther, out, walk);
                // Pairs with the increment in Open; without it, drops side by side would count as
                // nested in each other.
                --walk.Depth;
            }
        } else if (auto item = entry.GetItem(); item && Wanted(*item, needBase, needOther)) {
            out.emplace_back(item, entry.Count);
        }
    }
}

void Drop::CollectDropItems(std::vector<DropItem>& out, Walk& walk) const
{
    for (const auto& entry : _items) {
        if (entry.Type() != DropItem::DropItemType::Drop) {
            out.push_back(entry);
        } else if (auto inner = Open(entry, walk)) {
            inner->CollectDropItems(out, walk);
            --walk.Depth;
        }
    }
}

// The nested drop one level deeper, or none: for an unknown id, or once the
// walk is cut at MaxNesting (logged once per walk).
std::shared_ptr<Drop> Drop::Open(const DropItem& entry, Walk& walk) const
{
    if (walk.Cut) {
        return nullptr;
    }
    // The first nested drop opens at depth 0, so 16 levels open and a seventeenth is cut.
    if (walk.Depth >= MaxNesting) {
        walk.Cut = true;
        engine::Log::Write(engine::LogLevel::Error,
            "[Drops] Drop " + std::to_string(entry.DropId()) + " nests drops deeper than "
                + std::to_string(MaxNesting) + " levels; the deeper entries are left out");
        return nullptr;
    }
    auto inner = entry.GetDrop();
    // An unknown id must leave the depth alone, since callers lower it just for a drop they were
    // given.
    if (inner) {
        ++walk.Depth;
    }
    return inner;
}

int Drop::CountOf(const std::shared_ptr<::Item>& item) const
{
    if (!item) {
        return 0;
    }
    for (const auto& entry : _items) {
        // Entries of the same item are not summed: 10 and then 5 coins give 10.
        if (entry.Type() == DropItem::DropItemType::Item && entry.GetItem() == item) {
            return entry.Count;
        }
    }
    return 0;
}

template <>
struct engine::json::Mapping<Drop> {
    static constexpr auto Fields = std::make_tuple(Field("it", &Drop::Items), Field("cnt", &Drop::Counts));
};

template struct engine::json::RecordCodec<Drop>;
