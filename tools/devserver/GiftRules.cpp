/*
 * Hands out the gifts of one type in list order, one per request: Take credits the front gift's
 * items, removes it and returns the remaining gifts with the drop.
 */
#include "tools/devserver/GiftRules.h"

#include "tools/devserver/HeldItems.h"
#include "tools/devserver/RecordLookups.h"

#include <string>

namespace devserver {

Json GiftRules::Take(Json& record, const Json& request) const
{
    const std::string type = TextField(request, "type");
    Json& gifts = record["gifts"];
    if (!gifts.is_object()) {
        gifts = Json::object();
    }
    const auto list = type.empty() ? gifts.end() : gifts.find(type);
    if (list == gifts.end() || !list->is_array() || list->empty() || !list->front().is_object()) {
        return ErrorAnswer("gift: no gift of type \"" + type + "\" waits for the player");
    }
    // Copied before the erase, because the drop below still needs the items.
    const Json items = ArrayField(list->front(), "its");
    HeldItems::AddAll(record, items, 1);
    list->erase(list->begin());
    // A type whose last gift is taken loses its key, so no empty list stays behind.
    if (list->empty()) {
        gifts.erase(list);
    }
    Json answer = RecordLookups::ChangedSections(record, {"gifts"});
    answer["drop"] = Json::array({Json{{"action", "gift"}, {"drop", items}, {"add", true}}});
    return answer;
}

} // namespace devserver
