/*
 * Reads and changes the item and store counts of a player record, which are objects keyed by the
 * id as text. Count and Add do the work for single items, and HoldsAll and AddAll apply them to
 * lists.
 */
#include "tools/devserver/HeldItems.h"

#include <algorithm>
#include <string>

namespace devserver {

int HeldItems::Count(const Json& record, std::int64_t itemId)
{
    const auto items = record.find("items");
    if (items == record.end() || !items->is_object()) {
        return 0;
    }
    const auto found = items->find(std::to_string(itemId));
    // A count that is not an integer reads as 0.
    return found != items->end() && found->is_number_integer() ? found->get<int>() : 0;
}

void HeldItems::Add(Json& record, std::int64_t itemId, std::int64_t count)
{
    Json& items = record["items"];
    if (!items.is_object()) {
        items = Json::object();
    }
    // There is no lower bound: 5 held and -2 added stores 3, but 1 held and -2 added stores -1.
    // Callers that take items call HoldsAll first.
    items[std::to_string(itemId)] = Count(record, itemId) + count;
}

bool HeldItems::HoldsAll(const Json& record, const Json& list)
{
    // An empty list is held by everyone, so an empty price passes.
    return std::all_of(list.begin(), list.end(), [&record](const Json& entry) {
        return Count(record, IntegerField(entry, "id").value_or(0)) >= IntegerField(entry, "cnt").value_or(0);
    });
}

void HeldItems::AddAll(Json& record, const Json& list, int sign)
{
    for (const Json& entry : list) {
        // Each entry reads the current count anew, so entries with the same id add up.
        Add(record, IntegerField(entry, "id").value_or(0), sign * IntegerField(entry, "cnt").value_or(0));
    }
}

void HeldItems::StoreEntities(Json& record, const Json& entities)
{
    Json& store = record["store"];
    if (!store.is_object()) {
        store = Json::object();
    }
    for (const Json& entry : entities) {
        const std::string id = std::to_string(IntegerField(entry, "ent_id").value_or(0));
        store[id] = IntegerField(store, id).value_or(0) + IntegerField(entry, "cnt").value_or(0);
    }
}

} // namespace devserver
