/*
 * Merges counted entries into a list, raising the count of the first match or appending a new
 * entry, and compares two lists. The list overloads pass their entries one by one to the
 * single-entry overloads, so repeats within the incoming list are summed too.
 */
#include "Utils/Utils.h"

#include "Static/Items/ItemCount.h"
#include "Static/Items/SubjectCount.h"

#include <algorithm>

void Utils::MergeWith(std::vector<ItemCount>& list, const std::optional<std::vector<ItemCount>>& counts)
{
    if (!counts) {
        return;
    }
    for (const ItemCount& count : *counts) {
        MergeWith(list, count);
    }
}

void Utils::MergeWith(std::vector<ItemCount>& list, const ItemCount& count)
{
    auto same = std::find_if(list.begin(), list.end(), [&](const ItemCount& entry) { return entry.IsSameItem(count); });
    if (same == list.end()) {
        list.push_back(count.Clone());
    } else {
        same->AddCount(count.Count);
    }
}

void Utils::MergeWith(std::vector<SubjectCount>& list, const std::vector<SubjectCount>& counts)
{
    for (const SubjectCount& count : counts) {
        MergeWith(list, count);
    }
}

void Utils::MergeWith(std::vector<SubjectCount>& list, const SubjectCount& count)
{
    // Both ids have to match; the same ItemId with another EntityId gets its own entry.
    auto same = std::find_if(list.begin(), list.end(), [&](const SubjectCount& entry) {
        return entry.ItemId == count.ItemId && entry.EntityId == count.EntityId;
    });
    if (same == list.end()) {
        list.push_back(count);
    } else {
        same->Count += count.Count;
    }
}

// Compares position by position, so the same entries in another order are unequal, as are lists of
// different length. An absent other list is unequal even to an empty one.
bool Utils::IsEqualContent(const std::vector<ItemCount>& list, const std::optional<std::vector<ItemCount>>& other)
{
    return other && std::equal(list.begin(), list.end(), other->begin(), other->end(),
        [](const ItemCount& left, const ItemCount& right) { return left.IsSameItem(right) && left.Count == right.Count; });
}
