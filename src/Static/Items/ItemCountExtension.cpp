/*
 * Combines, compares and splits lists of item counts by linear search, keeping the order of
 * entries. Functions that take a non-const list change it in place and, apart from Extract, return
 * that same list; the others build a new one. Merging and extracting finish by dropping entries
 * below 1, while summing keeps them.
 */
#include "Static/Items/ItemCountExtension.h"

#include "Static/Areas/Areas.h"
#include "Static/Items/Item.h"

#include <algorithm>
#include <iterator>
#include <list>

std::vector<ItemCount> ItemCountExtension::SumItemCounts(const std::vector<ItemCount>& counts)
{
    std::vector<ItemCount> sums;
    for (const auto& count : counts) {
        auto found = std::find_if(sums.begin(), sums.end(), [&](const ItemCount& sum) { return sum.IsSameItem(count); });
        if (found != sums.end()) {
            found->AddCount(count.Count);
        } else {
            // Cloning leaves the input untouched and drops the bonus percent. Counts of 2 A, 1 B
            // and 3 A end as 5 A and 1 B.
            ItemCount sum = count.Clone();
            sum.RemoveReplaceIcon();
            sums.push_back(std::move(sum));
        }
    }
    return sums;
}

std::vector<ItemCount>& ItemCountExtension::RemoveReplaceIcons(std::vector<ItemCount>& list)
{
    for (auto& count : list) {
        count.RemoveReplaceIcon();
    }
    return list;
}

std::vector<ItemCount> ItemCountExtension::PlayerNeededAmount(const std::vector<ItemCount>& prices)
{
    std::vector<ItemCount> needed;
    for (const auto& price : prices) {
        auto item = price.GetItem();
        // An unknown item counts as none held, so its full price is needed. With 5 held, a price
        // of 8 yields 3 and a price of 5 yields nothing.
        int held = item ? item->UserAmount(Areas::FARM, false) : 0;
        if (price.Count - held >= 1) {
            needed.push_back(ItemCount(price.ItemId, price.Count - held));
        }
    }
    return needed;
}

std::vector<ItemCount>& ItemCountExtension::MergeItemCounts(
    std::vector<ItemCount>& origin, const std::vector<ItemCount>& target)
{
    if (target.empty()) {
        return origin;
    }
    std::list<ItemCount> rest(target.begin(), target.end());
    for (auto& entry : origin) {
        // A matched entry leaves rest at once, so it is added to the first fitting origin entry
        // and not again to a later one. The loop goes on after a match because the target may list
        // the same item more than once.
        for (auto it = rest.begin(); it != rest.end();) {
            if (it->IsSameItem(entry)) {
                entry.AddCount(it->Count);
                it = rest.erase(it);
            } else {
                ++it;
            }
        }
    }
    // Copies of the target's entries: changing the merged list in place never
    // changes the caller's target.
    origin.insert(origin.end(), rest.begin(), rest.end());
    // A negative target count can bring an entry to zero or below, and such entries go here. An
    // empty target returns earlier, without this cleanup.
    RemoveBelowOne(origin);
    return origin;
}

std::vector<ItemCount> ItemCountExtension::MergeItemCountsClone(
    const std::vector<ItemCount>& origin, const std::vector<ItemCount>& target)
{
    auto merged = Clone(origin);
    MergeItemCounts(merged, target);
    return merged;
}

std::vector<ItemCount> ItemCountExtension::Clone(const std::vector<ItemCount>& list)
{
    std::vector<ItemCount> clones;
    clones.reserve(list.size());
    std::transform(list.begin(), list.end(), std::back_inserter(clones), [](const ItemCount& c) { return c.Clone(); });
    return clones;
}

std::optional<std::vector<ItemCount>> ItemCountExtension::Extract(
    std::vector<ItemCount>& origin, const std::optional<std::vector<ItemCount>>& target)
{
    if (!target || target->empty()) {
        return target;
    }
    std::vector<ItemCount> taken;
    for (auto& entry : origin) {
        // Matching is by id here, not by IsSameItem, so the catalogue is not consulted.
        auto match = std::find_if(
            target->begin(), target->end(), [&](const ItemCount& t) { return t.ItemId == entry.ItemId; });
        if (match == target->end()) {
            continue;
        }
        ItemCount clone = match->Clone();
        if (entry.Count >= clone.Count) {
            entry.Count -= clone.Count;
        } else {
            // Origin cannot give more than it has: asked for 3 with 2 left, it gives 2 and its
            // entry drops out below; with 5 it gives 3 and keeps 2.
            clone.Count = entry.Count;
            entry.Count = 0;
        }
        taken.push_back(std::move(clone));
    }
    RemoveBelowOne(origin);
    RemoveBelowOne(taken);
    return taken;
}

void ItemCountExtension::RemoveBelowOne(std::vector<ItemCount>& list)
{
    std::erase_if(list, [](const ItemCount& count) { return count.Count < 1; });
}
