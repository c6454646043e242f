/*
 * Counts, checks and changes what a player holds for one story island, choosing for each item
 * between the island's stock and the farm's. Reading, checking and adding rest on the same test of
 * the catalogue type, so they agree on where an item is kept. Adding checks nothing itself, so a
 * call that takes items needs the holding check before it.
 */
#include "tools/devserver/IslandStock.h"

#include "tools/devserver/HeldItems.h"
#include "tools/devserver/RecordLookups.h"

#include <algorithm>
#include <string>

namespace devserver {

bool IslandStock::IsStoryItem(std::int64_t itemId) const
{
    // An id the catalogue lacks gives an empty type and so counts as a farm item.
    const Json* item = RecordLookups::ItemById(_items, itemId);
    const std::string type = item != nullptr ? TextField(*item, "type") : std::string();
    return type == "storyitem" || type == "storybackpack" || type == "storybuyablebackpack";
}

std::int64_t IslandStock::Held(const Json& record, int areaId, std::int64_t itemId) const
{
    if (!IsStoryItem(itemId)) {
        return HeldItems::Count(record, itemId);
    }
    const Json* areas = ObjectField(record, "story_items");
    const Json* island = areas != nullptr ? ObjectField(*areas, std::to_string(areaId)) : nullptr;
    return island != nullptr ? IntegerField(*island, std::to_string(itemId)).value_or(0) : 0;
}

bool IslandStock::HoldsAll(const Json& record, int areaId, const Json& list) const
{
    return std::all_of(list.begin(), list.end(), [&](const Json& entry) {
        return Held(record, areaId, IntegerField(entry, "id").value_or(0)) >= IntegerField(entry, "cnt").value_or(0);
    });
}

void IslandStock::AddAll(Json& record, int areaId, const Json& list, int sign) const
{
    for (const Json& entry : list) {
        const std::int64_t itemId = IntegerField(entry, "id").value_or(0);
        const std::int64_t count = sign * IntegerField(entry, "cnt").value_or(0);
        if (IsStoryItem(itemId)) {
            // Indexing creates a missing area or item on the way. With 5 held, an entry of 2 and
            // sign -1 store 3; a count that reaches 0 stays as a key.
            record["story_items"][std::to_string(areaId)][std::to_string(itemId)] = Held(record, areaId, itemId) + count;
        } else {
            HeldItems::Add(record, itemId, count);
        }
    }
}

void IslandStock::Answer(Json& user, const Json& record, int areaId)
{
    const std::string areaKey = std::to_string(areaId);
    user["items"] = record.value("items", Json::object());
    // Indexing a const object needs the key to exist, so the area is tested first; an island
    // without stock is left out of the answer.
    if (const Json* areas = ObjectField(record, "story_items"); areas != nullptr && areas->contains(areaKey)) {
        user["story_items"][areaKey] = (*areas)[areaKey];
    }
}

} // namespace devserver
