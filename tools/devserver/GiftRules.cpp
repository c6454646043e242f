#include "tools/devserver/GiftRules.h"

#include "tools/devserver/HeldItems.h"
#include "tools/devserver/RecordLookups.h"

#include <algorithm>
#include <string>

namespace devserver {

Json GiftRules::Take(Json& record, const Json& request) const
{
    const std::string type = TextField(request, "type");
    Json& gifts = record["gifts"];
    if (!gifts.is_array()) {
        gifts = Json::array();
    }
    const auto gift = std::find_if(gifts.begin(), gifts.end(),
        [&type](const Json& entry) { return entry.is_object() && TextField(entry, "type") == type; });
    if (type.empty() || gift == gifts.end()) {
        return ErrorAnswer("gift: no gift \"" + type + "\" waits for the player");
    }
    const Json items = ArrayField(*gift, "items");
    HeldItems::AddAll(record, items, 1);
    gifts.erase(gift);
    Json answer = RecordLookups::ChangedSections(record, {"gifts"});
    answer["drop"] = Json::array({Json{{"action", "gift"}, {"drop", items}, {"add", true}}});
    return answer;
}

} // namespace devserver
