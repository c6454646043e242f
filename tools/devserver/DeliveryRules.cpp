/*
 * Runs a player's delivery through its stages, kept in the record's "scar" section. Init pays for
 * a search and sets its end, Find lists offers for an item while the search runs, Buy turns one
 * offer into waiting goods, and Take hands them over and starts the driver's rest. Cancel drops
 * the item looked for, and SpeedUp ends the rest for a ticket. The stage is not stored as such: it
 * follows from "etm" (search end), "tm" (rest end) and "cnt" (goods waiting) compared with the
 * clock.
 */
#include "tools/devserver/DeliveryRules.h"

#include "tools/devserver/HeldItems.h"
#include "tools/devserver/RecordLookups.h"

#include <algorithm>

namespace devserver {

namespace {

constexpr std::int64_t DeliveryCoinsId = 1;

// A missing field reads as 0, so a fresh delivery has no search, no rest and no goods. It serves
// for the count "cnt" as well as for times.
std::int64_t TimeOf(const Json& delivery, std::string_view key) { return IntegerField(delivery, key).value_or(0); }

} // namespace

DeliveryRules::DeliveryRules(Catalogue catalogue, Clock clock)
    : _kinds(catalogue.Kinds)
    , _items(catalogue.Items)
    , _clock(std::move(clock))
{
}

const Json* DeliveryRules::KindById(std::int64_t kindId) const
{
    if (!_kinds.is_array()) {
        return nullptr;
    }
    for (const Json& kind : _kinds) {
        // IntegerField's result is compared as an optional, so a kind without an "id" matches
        // nothing, not even 0.
        if (kind.is_object() && IntegerField(kind, "id") == kindId) {
            return &kind;
        }
    }
    return nullptr;
}

Json& DeliveryRules::Delivery(Json& record)
{
    // operator[] adds a null "scar" when there is none, and this turns it into an object. Commands
    // call it before their checks, so even a refused one may leave an empty section behind.
    if (!record["scar"].is_object()) {
        record["scar"] = Json::object();
    }
    return record["scar"];
}

Json DeliveryRules::Answer(const Json& record, bool withItems)
{
    return withItems ? RecordLookups::ChangedSections(record, {"items", "scar"})
                     : RecordLookups::ChangedSections(record, {"scar"});
}

std::optional<std::string> DeliveryRules::BusyReason(const Json& delivery) const
{
    const std::int64_t now = _clock();
    // Strictly later than now: a search whose "etm" equals the present second is over. Buy and
    // SpeedUp rely on this when they end a period by writing the current time.
    if (TimeOf(delivery, "etm") > now) {
        return "a search runs";
    }
    if (TimeOf(delivery, "tm") > now) {
        return "the driver rests";
    }
    if (TimeOf(delivery, "cnt") > 0) {
        return "goods wait to be taken";
    }
    return std::nullopt;
}

Json DeliveryRules::Init(Json& record, const Json& request) const
{
    const Json* kind = KindById(IntegerField(request, "pid").value_or(0));
    if (kind == nullptr) {
        return ErrorAnswer("scarinit names no delivery kind");
    }
    Json& delivery = Delivery(record);
    if (const std::optional<std::string> busy = BusyReason(delivery)) {
        return ErrorAnswer("scarinit refused: " + *busy);
    }
    const std::int64_t now = _clock();
    const bool sale = IntegerField(request, "offer").value_or(0) == 1;
    // "otm" is the end of the sale, and the sale must still be running at this second; a missing
    // one reads as 0 and is refused.
    if (sale && TimeOf(delivery, "otm") <= now) {
        return ErrorAnswer("scarinit asks for the sale price outside a sale");
    }
    const Json* data = ObjectField(*kind, sale ? "dprice" : "price");
    const Json* price = data != nullptr ? ObjectField(*data, "price") : nullptr;
    const Json cost = price != nullptr ? Json::array({*price}) : Json::array();
    if (!HeldItems::HoldsAll(record, cost)) {
        return ErrorAnswer("scarinit lacks the kind's price");
    }
    HeldItems::AddAll(record, cost, -1);
    // A missing, zero or negative "day" counts as one day. With "day" 3 the search ends at now
    // plus three times DAY_SECONDS.
    const std::int64_t days = std::max<std::int64_t>(1, data != nullptr ? IntegerField(*data, "day").value_or(1) : 1);
    delivery["etm"] = now + days * DAY_SECONDS;
    // An earlier search may have run out with its item and offers still stored; without these two
    // lines Buy could still sell from the old list.
    delivery.erase("it");
    delivery.erase("its");
    return Answer(record, true);
}

Json DeliveryRules::Find(Json& record, const Json& request) const
{
    const std::int64_t itemId = IntegerField(request, "id").value_or(0);
    const Json* item = RecordLookups::ItemById(_items, itemId);
    // The item's "scar2" is its price for one piece. An unknown item or one without the field
    // gives 0 and cannot be delivered.
    const std::int64_t value = item != nullptr ? IntegerField(*item, "scar2").value_or(0) : 0;
    if (value <= 0) {
        return ErrorAnswer("scarfind names no item the car can deliver");
    }
    Json& delivery = Delivery(record);
    if (TimeOf(delivery, "etm") <= _clock()) {
        return ErrorAnswer("scarfind refused: no search runs");
    }
    if (TimeOf(delivery, "cnt") > 0) {
        return ErrorAnswer("scarfind refused: goods wait to be taken");
    }
    Json offers = Json::array();
    // The price grows in step with the count: a value of 5 and a count of 10 ask for 50 of item 1.
    // The order of the list matters, since Buy picks by position.
    for (int count : OFFER_COUNTS) {
        offers.push_back(Json{{"price", Json{{"id", DeliveryCoinsId}, {"cnt", value * count}}}, {"cnt", count}});
    }
    delivery["it"] = itemId;
    // Replaces the former list, so asking again during the same search changes the item looked
    // for.
    delivery["its"] = std::move(offers);
    return Answer(record, false);
}

Json DeliveryRules::Buy(Json& record, const Json& request) const
{
    Json& delivery = Delivery(record);
    const Json& offers = ArrayField(delivery, "its");
    const std::int64_t offerId = IntegerField(request, "id").value_or(0);
    // Offer ids count from 1: with three offers 1 to 3 are valid, and 1 reads index 0. A missing
    // id becomes 0 and is refused, as is a second purchase, since the list is erased after the
    // first.
    if (offerId < 1 || offerId > static_cast<std::int64_t>(offers.size()) || !offers[offerId - 1].is_object()) {
        return ErrorAnswer("scarbuyit names no offer");
    }
    // A copy, so that the price and count do not hang on the stored list that is erased below.
    const Json offer = offers[offerId - 1];
    const Json* price = ObjectField(offer, "price");
    const Json cost = price != nullptr ? Json::array({*price}) : Json::array();
    if (!HeldItems::HoldsAll(record, cost)) {
        return ErrorAnswer("scarbuyit lacks the offer's price");
    }
    HeldItems::AddAll(record, cost, -1);
    delivery["cnt"] = IntegerField(offer, "cnt").value_or(0);
    // Ends the search at once. From here the waiting "cnt" blocks Init, Find and Cancel until Take
    // clears it; "it" stays, because Take needs it to know what to hand over.
    delivery["etm"] = _clock();
    delivery.erase("its");
    return Answer(record, true);
}

Json DeliveryRules::Cancel(Json& record, const Json& /*request*/) const
{
    Json& delivery = Delivery(record);
    if (!delivery.contains("it")) {
        return ErrorAnswer("scarcancel refused: nothing is looked for");
    }
    if (TimeOf(delivery, "cnt") > 0) {
        return ErrorAnswer("scarcancel refused: bought goods wait to be taken");
    }
    // "etm" is left alone, so the paid search runs on and Find can look for another item.
    delivery.erase("it");
    delivery.erase("its");
    return Answer(record, false);
}

Json DeliveryRules::Take(Json& record, const Json& /*request*/) const
{
    Json& delivery = Delivery(record);
    const std::int64_t count = TimeOf(delivery, "cnt");
    const std::optional<std::int64_t> itemId = IntegerField(delivery, "it");
    if (count <= 0 || !itemId) {
        return ErrorAnswer("scargetit refused: no goods wait");
    }
    HeldItems::Add(record, *itemId, count);
    delivery.erase("it");
    // Clearing the count and setting the rest go together: the goods cannot be taken twice, and
    // Init is refused until the rest ends or SpeedUp cuts it short.
    delivery["cnt"] = 0;
    delivery["tm"] = _clock() + REST_SECONDS;
    return Answer(record, true);
}

Json DeliveryRules::SpeedUp(Json& record, const Json& /*request*/) const
{
    Json& delivery = Delivery(record);
    if (TimeOf(delivery, "tm") <= _clock()) {
        return ErrorAnswer("scarup refused: the driver does not rest");
    }
    const std::int64_t ticket = RecordLookups::ItemIdByCode(_items, "ticket_scar");
    // An id of 0 means the catalogue has no such ticket; it is tested first so that item 0 is
    // never counted or taken.
    if (ticket == 0 || HeldItems::Count(record, ticket) < 1) {
        return ErrorAnswer("scarup lacks a delivery ticket");
    }
    HeldItems::Add(record, ticket, -1);
    delivery["tm"] = _clock();
    return Answer(record, true);
}

} // namespace devserver
