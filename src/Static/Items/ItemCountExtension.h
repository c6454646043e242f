#pragma once
// The list operations on item counts that the game needs over and over:
// summing, merging, cloning and taking counts out of a list. Two counts are of
// the same item when they name the same catalogue object (ItemCount::IsSameItem).

#include "Static/Items/ItemCount.h"

#include <optional>
#include <vector>

class ItemCountExtension {
public:
    ItemCountExtension() = delete;

    // One new plain count per item, in order of first appearance, counts added, no icons.
    static std::vector<ItemCount> SumItemCounts(const std::vector<ItemCount>& counts);
    // Clears every icon; answers the same list.
    static std::vector<ItemCount>& RemoveReplaceIcons(std::vector<ItemCount>& list);
    // The shortfall of every price entry that exceeds the player's count on the farm.
    static std::vector<ItemCount> PlayerNeededAmount(const std::vector<ItemCount>& prices);
    // Adds the target's counts into the origin's entries of the same item and
    // appends copies of the rest; entries below 1 leave. Changes and answers
    // origin; the target's entries are never shared with it.
    static std::vector<ItemCount>& MergeItemCounts(std::vector<ItemCount>& origin, const std::vector<ItemCount>& target);
    // The same on a clone of origin, which stays as it was.
    static std::vector<ItemCount> MergeItemCountsClone(
        const std::vector<ItemCount>& origin, const std::vector<ItemCount>& target);
    static std::vector<ItemCount> Clone(const std::vector<ItemCount>& list);
    // Takes the target's counts out of origin, entry by entry, and answers what
    // was taken; entries below 1 leave both lists. Without a target, none; with
    // an empty one, an empty list and origin untouched.
    static std::optional<std::vector<ItemCount>> Extract(
        std::vector<ItemCount>& origin, const std::optional<std::vector<ItemCount>>& target);

private:
    static void RemoveBelowOne(std::vector<ItemCount>& list);
};
