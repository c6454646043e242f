/*
 * Trades pieces of a held item for experience, with both refusals placed before the first write so
 * that an error leaves the record as it was.
 */
#include "tools/devserver/ItemExchangeRules.h"

#include "tools/devserver/HeldItems.h"
#include "tools/devserver/RecordLookups.h"

#include <cstdint>
#include <string>

namespace devserver {

Json ItemExchangeRules::Exchange(Json& record, const Json& request) const
{
    const Json* traded = ObjectField(request, "item");
    const std::int64_t itemId = traded != nullptr ? IntegerField(*traded, "id").value_or(0) : 0;
    const std::int64_t count = traded != nullptr ? IntegerField(*traded, "cnt").value_or(0) : 0;
    const Json* all = ObjectField(_items, "items");
    const Json* item = all != nullptr ? ObjectField(*all, std::to_string(itemId)) : nullptr;
    // A missing "item", an unknown id and an entry without a rate all arrive here as 0, so one
    // test refuses them.
    const std::int64_t perPiece = item != nullptr ? IntegerField(*item, "to_exp").value_or(0) : 0;
    const std::int64_t experience = RecordLookups::ItemIdByCode(_items, "Exp");
    if (perPiece < 1 || experience == 0) {
        return ErrorAnswer("to_exp: the item sells for no experience");
    }
    // The lower bound matters too: a negative count would pass the holding test, then add pieces
    // and take experience.
    if (count < 1 || count > HeldItems::Count(record, itemId)) {
        return ErrorAnswer("to_exp: the player does not hold that many");
    }
    HeldItems::Add(record, itemId, -count);
    // Three pieces at 20 each add 60.
    HeldItems::Add(record, experience, perPiece * count);
    return RecordLookups::ChangedSections(record, {"items"});
}

} // namespace devserver
