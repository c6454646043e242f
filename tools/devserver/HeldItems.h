#pragma once
// The items a stored player record holds ("items": id as text to count), as
// the record commands read, check and change them.

#include "tools/devserver/JsonFields.h"

#include <cstdint>

namespace devserver {

class HeldItems {
public:
    // 0 for an item the record does not list.
    static int Count(const Json& record, std::int64_t itemId);
    // A negative count takes items away.
    static void Add(Json& record, std::int64_t itemId, std::int64_t count);
    // Every {"id", "cnt"} entry of the list is held.
    static bool HoldsAll(const Json& record, const Json& list);
    // Adds every entry of the list, or with a negative sign takes it.
    static void AddAll(Json& record, const Json& list, int sign);
    // Objects given go to the player's store ("store": entity id as text to
    // count), each {"ent_id", "cnt"} entry of the list.
    static void StoreEntities(Json& record, const Json& entities);
};

} // namespace devserver
