/*
 * Sells and unlocks the decorations of a story area. A decoration is found in two steps, from the
 * area's "dec" list to the shop entry its "shop" reference names, and the "unlock" member of that
 * entry is the mark of a decoration still to be had. The helpers return pointers into the record,
 * so both commands change it in place and must check everything before the first payment or erase.
 */
#include "tools/devserver/StoryDecorRules.h"

#include "tools/devserver/HeldItems.h"
#include "tools/devserver/RecordLookups.h"

#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

namespace devserver {

namespace {

// The decoration's shop entry while it is still locked; null otherwise.
Json* LockedDecorEntry(Json& record, const Json& decor)
{
    // Without a shop reference the id becomes 0, and the lookup goes on with the key "0".
    const Json* shopRef = ObjectField(decor, "shop");
    const std::string id = std::to_string(shopRef != nullptr ? IntegerField(*shopRef, "id").value_or(0) : 0);
    Json* shop = record.contains("shop") && record["shop"].is_object() ? &record["shop"] : nullptr;
    Json* entry = shop != nullptr && shop->contains(id) && (*shop)[id].is_object() ? &(*shop)[id] : nullptr;
    // Only the presence of "unlock" counts, not its value.
    return entry != nullptr && entry->contains("unlock") ? entry : nullptr;
}

void GiveDecor(Json& record, Json& entry)
{
    entry.erase("unlock");
    // One stack of the entry's "entity"; an entry without "cnt" gives 1.
    const Json stored = Json::array(
        {Json{{"ent_id", IntegerField(entry, "entity").value_or(0)}, {"cnt", IntegerField(entry, "cnt").value_or(1)}}});
    HeldItems::StoreEntities(record, stored);
}

// The buy-all price less the decoration's price at the area's sale, rounded half to even.
void LowerAllCost(Json& area, const Json& cost)
{
    const Json* all = ObjectField(area, "cost");
    // Prices in different items cannot be subtracted, so the buy-all price then stays as it is.
    if (all == nullptr || IntegerField(*all, "id") != IntegerField(cost, "id")) {
        return;
    }
    const double sale = static_cast<double>(IntegerField(area, "sale").value_or(0));
    const double reduction = static_cast<double>(IntegerField(cost, "cnt").value_or(0)) * (100.0 - sale) / 100.0;
    // With a cost of 25 and a sale of 10 the reduction is 22.5, which rounds to 22, so a buy-all
    // price of 100 falls to 78.
    const std::int64_t left = IntegerField(*all, "cnt").value_or(0) - static_cast<std::int64_t>(std::nearbyint(reduction));
    if (left < 1) {
        area.erase("cost");
    } else {
        area["cost"]["cnt"] = left;
    }
}

// The "story_decor" entry of the request's area "id"; null without one.
Json* RequestedArea(Json& record, const Json& request)
{
    const std::string areaId = std::to_string(IntegerField(request, "id").value_or(0));
    Json* decors = record.contains("story_decor") && record["story_decor"].is_object() ? &record["story_decor"] : nullptr;
    return decors != nullptr && decors->contains(areaId) && (*decors)[areaId].is_object() ? &(*decors)[areaId] : nullptr;
}

} // namespace

Json StoryDecorRules::Buy(Json& record, const Json& request) const
{
    // Made before any pointer into the record is taken: a new key moves the record's own members.
    if (!record.contains("store")) {
        record["store"] = Json::object();
    }
    Json* area = RequestedArea(record, request);
    const Json* list = area != nullptr ? ObjectField(*area, "dec") : nullptr;
    if (list == nullptr) {
        return ErrorAnswer("story_decor_buy: the area sells no decor");
    }
    if (const auto num = IntegerField(request, "num")) {
        const std::string key = std::to_string(*num);
        const Json* decor = list->contains(key) ? &(*list)[key] : nullptr;
        const Json* cost = decor != nullptr ? ObjectField(*decor, "cost") : nullptr;
        Json* entry = decor != nullptr ? LockedDecorEntry(record, *decor) : nullptr;
        if (entry == nullptr || cost == nullptr) {
            return ErrorAnswer("story_decor_buy: no such decoration to buy");
        }
        // HeldItems takes price lists, so the single cost is wrapped in one.
        const Json price = Json::array({*cost});
        if (!HeldItems::HoldsAll(record, price)) {
            return ErrorAnswer("story_decor_buy: the player cannot pay");
        }
        HeldItems::AddAll(record, price, -1);
        GiveDecor(record, *entry);
        LowerAllCost(*area, *cost);
    } else {
        const Json* all = ObjectField(*area, "cost");
        // Gathered before paying, so that an empty list refuses without a charge. GiveDecor only
        // removes a member inside each entry and adds none to "shop", so the later pointers stay
        // good.
        std::vector<Json*> locked;
        for (const auto& [key, decor] : list->items()) {
            if (Json* entry = LockedDecorEntry(record, decor)) {
                locked.push_back(entry);
            }
        }
        // The buy-all price is also missing after LowerAllCost has dropped it or an earlier
        // buy-all erased it.
        if (all == nullptr || locked.empty()) {
            return ErrorAnswer("story_decor_buy: nothing left to buy together");
        }
        const Json price = Json::array({*all});
        if (!HeldItems::HoldsAll(record, price)) {
            return ErrorAnswer("story_decor_buy: the player cannot pay");
        }
        HeldItems::AddAll(record, price, -1);
        for (Json* entry : locked) {
            GiveDecor(record, *entry);
        }
        area->erase("cost");
    }
    return RecordLookups::ChangedSections(record, {"items", "shop", "store", "story_decor"});
}

// Finds the entry as Buy does, but without payment or storing. A missing "num" means the key "0"
// here, not all decorations as in Buy.
Json StoryDecorRules::Unlock(Json& record, const Json& request) const
{
    Json* area = RequestedArea(record, request);
    const Json* list = area != nullptr ? ObjectField(*area, "dec") : nullptr;
    const std::string key = std::to_string(IntegerField(request, "num").value_or(0));
    const Json* decor = list != nullptr && list->contains(key) ? &(*list)[key] : nullptr;
    Json* entry = decor != nullptr ? LockedDecorEntry(record, *decor) : nullptr;
    if (entry == nullptr) {
        return ErrorAnswer("story_decor_unlock: no such locked decoration");
    }
    // Buy looks for the same member, so from here on it passes over this decoration.
    entry->erase("unlock");
    return RecordLookups::ChangedSections(record, {"shop", "story_decor"});
}

} // namespace devserver
