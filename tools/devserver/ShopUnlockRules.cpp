/*
 * Buys off one shop entry's lock: Unlock finds the entry, compares the lock's cost with the held
 * items, then takes the cost and erases "unlock".
 */
#include "tools/devserver/ShopUnlockRules.h"

#include "tools/devserver/HeldItems.h"
#include "tools/devserver/RecordLookups.h"

#include <string>

namespace devserver {

Json ShopUnlockRules::Unlock(Json& record, const Json& request) const
{
    // contains() goes first because operator[] on a mutable record would insert a null "shop".
    Json* shop = record.contains("shop") && record["shop"].is_object() ? &record["shop"] : nullptr;
    const std::string id = std::to_string(IntegerField(request, "shopid").value_or(0));
    Json* entry = shop != nullptr && shop->contains(id) && (*shop)[id].is_object() ? &(*shop)[id] : nullptr;
    const Json* lock = entry != nullptr ? ObjectField(*entry, "unlock") : nullptr;
    if (lock == nullptr) {
        return ErrorAnswer("shop_unlock: no such locked shop entry");
    }
    // A copy, so it does not depend on the lock that is erased below.
    const Json cost = ArrayField(*lock, "cost");
    if (cost.empty()) {
        return ErrorAnswer("shop_unlock: the lock cannot be bought off");
    }
    if (!HeldItems::HoldsAll(record, cost)) {
        return ErrorAnswer("shop_unlock: the player cannot pay");
    }
    HeldItems::AddAll(record, cost, -1);
    entry->erase("unlock");
    return RecordLookups::ChangedSections(record, {"items", "shop"});
}

} // namespace devserver
