/*
 * Swaps one held item for the target its catalogue entry names, checking everything before the
 * record is touched and answering with the items and the reward.
 */
#include "tools/devserver/TapjoyRules.h"

#include "tools/devserver/HeldItems.h"
#include "tools/devserver/RecordLookups.h"

namespace devserver {

Json TapjoyRules::Convert(Json& record, const Json& request) const
{
    const auto itemId = IntegerField(request, "item");
    const Json* item = itemId ? RecordLookups::ItemById(_items, *itemId) : nullptr;
    const auto target = item != nullptr ? IntegerField(*item, "tapjoy") : std::nullopt;
    // The target must itself be a catalogue item, so no unknown id is put into the record.
    if (!target || *target <= 0 || RecordLookups::ItemById(_items, *target) == nullptr) {
        return ErrorAnswer("tapjoy: the item converts into nothing");
    }
    if (HeldItems::Count(record, *itemId) <= 0) {
        return ErrorAnswer("tapjoy: the item is not held");
    }
    HeldItems::Add(record, *itemId, -1);
    HeldItems::Add(record, *target, 1);
    Json answer = RecordLookups::ChangedSections(record, {"items"});
    answer["reward"] = Json::array({Json{{"id", *target}, {"cnt", 1}}});
    return answer;
}

} // namespace devserver
