/*
 * Fills the record's "tt" section with the goods on offer in the sellers' stalls and the time of
 * the next free refresh. Refresh decides whether the request is free, paid or covered by an
 * advert, takes the price if needed, and stores what Ads gathers at that moment.
 */
#include "tools/devserver/TeletypeRules.h"

#include "tools/devserver/HeldItems.h"
#include "tools/devserver/RecordLookups.h"

#include <utility>

namespace devserver {

TeletypeRules::TeletypeRules(const Json& catalogue, Sellers sellers, Clock clock)
    : _period(IntegerField(catalogue, "tttime").value_or(0)), _sellers(std::move(sellers)), _clock(std::move(clock))
{
    const Json* price = ObjectField(catalogue, "ttprice");
    // The single price is wrapped in an array because HoldsAll and AddAll are given lists; without
    // a price the list is empty.
    _price = price != nullptr ? Json::array({*price}) : Json::array();
}

Json TeletypeRules::Ads() const
{
    Json ads = Json::array();
    for (const Json& seller : _sellers()) {
        const Json* stall = ObjectField(seller, "rsshop");
        const Json* slots = stall != nullptr ? ObjectField(*stall, "data") : nullptr;
        if (slots == nullptr) {
            continue;
        }
        for (const auto& [id, slot] : slots->items()) {
            const Json* goods = ObjectField(slot, "it");
            if (goods != nullptr && !slot.contains("user")) {
                ads.push_back(Json{{"it", *goods}, {"user", {{"info", seller["info"]}}}});
            }
        }
    }
    return ads;
}

Json TeletypeRules::Refresh(Json& record, const Json& request) const
{
    const Json* teletype = ObjectField(record, "tt");
    const bool due = teletype == nullptr || IntegerField(*teletype, "tm").value_or(0) <= _clock();
    const bool bought = IntegerField(request, "buy").value_or(0) == 1;
    const bool advert = IntegerField(request, "adp_id").value_or(0) > 0;
    // Paying is refused when the refresh would be free anyway, so the player is not charged for
    // nothing.
    if (bought && (due || advert)) {
        return ErrorAnswer("teletypeup: nothing to pay for");
    }
    if (!bought && !due && !advert) {
        return ErrorAnswer("teletypeup: the free refresh is not due");
    }
    if (bought) {
        if (!HeldItems::HoldsAll(record, _price)) {
            return ErrorAnswer("teletypeup: the price is not held");
        }
        HeldItems::AddAll(record, _price, -1);
    }
    // Every accepted refresh, paid ones included, restarts the period: at 1000 with a period of
    // 300 the next free one is due from 1300.
    record["tt"] = Json{{"tm", _clock() + _period}, {"ads", Ads()}};
    return bought ? RecordLookups::ChangedSections(record, {"tt", "items"}) : RecordLookups::ChangedSections(record, {"tt"});
}

} // namespace devserver
