/*
 * Sells positions of a running TNT offer for items the player holds. The offer is found from the
 * request and accepted by its type, the position is looked up in its data, and price and prize are
 * then moved within the player's items. All refusals come before the first change.
 */
#include "tools/devserver/TntOfferRules.h"

#include "tools/devserver/HeldItems.h"
#include "tools/devserver/RecordLookups.h"

#include <string>

namespace devserver {

namespace {

Json* TntOfferById(Json& record, const Json& request)
{
    Json* offer = RecordLookups::OfferOfRequest(record, request);
    return offer != nullptr && TextField(*offer, "type") == "tnt" ? offer : nullptr;
}

// A single {"id", "cnt"} entry as a list, empty when it is none.
Json EntryList(const Json& position, const char* key)
{
    const Json* entry = ObjectField(position, key);
    return entry != nullptr ? Json::array({*entry}) : Json::array();
}

} // namespace

bool TntOfferRules::Serves(Json& record, const Json& request) { return TntOfferById(record, request) != nullptr; }

Json TntOfferRules::BuyPosition(Json& record, const Json& request) const
{
    const Json* offer = TntOfferById(record, request);
    if (offer == nullptr) {
        return ErrorAnswer("actionrwrs names no TNT offer of the player");
    }
    // An offer without "tm" counts as over, since the missing value reads as 0.
    if (IntegerField(*offer, "tm").value_or(0) <= _clock()) {
        return ErrorAnswer("actionrwrs names a TNT offer that is over");
    }
    const Json* data = ObjectField(*offer, "data");
    const Json* position = data != nullptr ? ObjectField(*data, std::to_string(IntegerField(request, "p").value_or(0))) : nullptr;
    const Json price = position != nullptr ? EntryList(*position, "its") : Json::array();
    // An empty price covers missing data, an unknown position and a missing "its" alike, so past
    // this check the position is not null.
    if (price.empty()) {
        return ErrorAnswer("actionrwrs names a TNT position without a price");
    }
    if (!HeldItems::HoldsAll(record, price)) {
        return ErrorAnswer("actionrwrs cannot pay for the TNT position");
    }
    const Json prize = EntryList(*position, "rits");
    HeldItems::AddAll(record, price, -1);
    HeldItems::AddAll(record, prize, 1);
    // Only "items" is sent: the purchase leaves the offer itself unchanged and counts no limit.
    Json answer = RecordLookups::ChangedSections(record, {"items"});
    // Counted in "items" already: the drop is only shown.
    answer["drop"] = Json::array({Json{{"action", "actionrwrs"}, {"drop", prize}, {"show", true}}});
    return answer;
}

} // namespace devserver
