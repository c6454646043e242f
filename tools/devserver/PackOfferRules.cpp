/*
 * Carries out three commands on pack offers: TakePrize for "actionrwrs", Step for "actionstep" and
 * Select for "actionset". ServesPrize and ServesStep tell by the offer's type whether a request
 * belongs to the first two. TakePrize checks that the offer still runs and passes it to the
 * function for its type. Each command checks everything before it writes, and the answer is built
 * from the record after the change.
 */
#include "tools/devserver/PackOfferRules.h"

#include "tools/devserver/HeldItems.h"
#include "tools/devserver/RecordLookups.h"

#include <string>

namespace devserver {

namespace {

constexpr const char* EnergyType = "e";
constexpr const char* NoAdsType = "iad";
constexpr const char* TradeType = "tt";
constexpr const char* AchievementType = "achiev";
constexpr const char* DynamicBankType = "dynbank3";
constexpr std::int64_t PremiumCurrency = 2;
// Server-side mark of a prize given once; the client does not read it.
constexpr const char* TakenKey = "taken";

// Gives null for an offer of another type as well as for none, so Step and Select need a single
// test.
Json* OfferOfType(Json& record, const Json& request, std::string_view type)
{
    Json* offer = RecordLookups::OfferOfRequest(record, request);
    return offer != nullptr && TextField(*offer, "type") == type ? offer : nullptr;
}

// Without an offer the text is empty and equals none of the type names, so both Serves functions
// answer false.
std::string TypeOfRequest(const Json& record, const Json& request)
{
    const Json* offer = RecordLookups::OfferOfRequest(record, request);
    return offer != nullptr ? TextField(*offer, "type") : std::string();
}

// A single item count or a list of them, as a list.
Json ItemList(const Json& offer, std::string_view key)
{
    const auto found = offer.find(key);
    if (found == offer.end()) {
        return Json::array();
    }
    // One object becomes a list of one; a value that is neither object nor list counts as no
    // items, like a missing key.
    return found->is_object() ? Json::array({*found}) : found->is_array() ? *found : Json::array();
}

// Called after the items and the offer have changed, since it takes both sections from the record.
// The prize is repeated under "drop" for display.
Json DropAnswer(const Json& record, const Json& prize)
{
    Json answer = RecordLookups::ChangedSections(record, {"items", "action"});
    answer["drop"] = Json::array({Json{{"action", "actionrwrs"}, {"drop", prize}, {"show", true}}});
    return answer;
}

// The first "data" entry priced in premium currency.
const Json* PremiumEntry(const Json& offer)
{
    const Json* data = ObjectField(offer, "data");
    if (data == nullptr) {
        return nullptr;
    }
    for (const auto& [index, entry] : data->items()) {
        const Json price = ItemList(entry, "its");
        // Only the first item of a price decides: an entry whose price lists the premium currency
        // second is passed over.
        if (!price.empty() && IntegerField(price[0], "id") == PremiumCurrency) {
            // Points into the offer itself, so it holds only until that "data" is changed.
            return &entry;
        }
    }
    return nullptr;
}

} // namespace

bool PackOfferRules::ServesPrize(const Json& record, const Json& request)
{
    const std::string type = TypeOfRequest(record, request);
    // This list has to match the branches of TakePrize; a type added to one needs the other.
    return type == EnergyType || type == NoAdsType || type == TradeType;
}

bool PackOfferRules::ServesStep(const Json& record, const Json& request)
{
    return TypeOfRequest(record, request) == AchievementType;
}

Json PackOfferRules::TakePrize(Json& record, const Json& request) const
{
    Json* offer = RecordLookups::OfferOfRequest(record, request);
    if (offer == nullptr) {
        return ErrorAnswer("actionrwrs names no pack offer of the player");
    }
    // An offer is over from the very second of its "tm", and one without "tm" counts as over.
    if (IntegerField(*offer, "tm").value_or(0) <= _clock()) {
        return ErrorAnswer("actionrwrs names a pack offer that is over");
    }
    const std::string type = TextField(*offer, "type");
    if (type == EnergyType) {
        return TakeEnergy(record, *offer);
    }
    // Whatever is neither "e" nor "iad" ends up as a trade here, so this relies on ServesPrize
    // having accepted the request.
    return type == NoAdsType ? TakeFreeItems(record, *offer) : TakeTrade(record, *offer);
}

// Leaves no taken mark: the pack can be bought again as long as the offer runs and the player
// holds the price.
Json PackOfferRules::TakeEnergy(Json& record, Json& offer)
{
    const Json* entry = PremiumEntry(offer);
    if (entry == nullptr) {
        return ErrorAnswer("actionrwrs: the energy offer sells nothing for premium currency");
    }
    // Charges just the first price item, the one PremiumEntry matched.
    const Json price = Json::array({ItemList(*entry, "its")[0]});
    if (!HeldItems::HoldsAll(record, price)) {
        return ErrorAnswer("actionrwrs: the player lacks the energy pack's price");
    }
    const Json prize = ItemList(*entry, "rits");
    HeldItems::AddAll(record, price, -1);
    HeldItems::AddAll(record, prize, 1);
    return DropAnswer(record, prize);
}

Json PackOfferRules::TakeFreeItems(Json& record, Json& offer)
{
    // A missing mark reads as false, so a fresh offer needs no field for it.
    if (offer.value(TakenKey, false)) {
        return ErrorAnswer("actionrwrs: the free items are taken already");
    }
    const Json prize = ItemList(offer, "rits");
    HeldItems::AddAll(record, prize, 1);
    offer[TakenKey] = true;
    return DropAnswer(record, prize);
}

Json PackOfferRules::TakeTrade(Json& record, Json& offer)
{
    if (offer.value(TakenKey, false)) {
        return ErrorAnswer("actionrwrs: the trade is taken already");
    }
    const Json price = ItemList(offer, "its");
    // Checked before anything moves, so a player short of the price loses nothing and the trade
    // stays open.
    if (!HeldItems::HoldsAll(record, price)) {
        return ErrorAnswer("actionrwrs: the player lacks the trade's price");
    }
    const Json prize = ItemList(offer, "rits");
    // The same price list is used with factor -1 to take and the prize list with 1 to give.
    HeldItems::AddAll(record, price, -1);
    HeldItems::AddAll(record, prize, 1);
    offer[TakenKey] = true;
    return DropAnswer(record, prize);
}

Json PackOfferRules::Step(Json& record, const Json& request) const
{
    Json* offer = OfferOfType(record, request, AchievementType);
    if (offer == nullptr) {
        return ErrorAnswer("actionstep names no achievement offer of the player");
    }
    // A second start would push the end further away. A start at 1000 with "time" 600 sets "tm" to
    // 1600.
    if (IntegerField(*offer, "stp").value_or(0) >= 1) {
        return ErrorAnswer("actionstep: the achievement offer is started already");
    }
    (*offer)["stp"] = 1;
    (*offer)["tm"] = _clock() + IntegerField(*offer, "time").value_or(0);
    return RecordLookups::ChangedSections(record, {"action"});
}

Json PackOfferRules::Select(Json& record, const Json& request) const
{
    Json* offer = OfferOfType(record, request, DynamicBankType);
    if (offer == nullptr) {
        return ErrorAnswer("actionset names no dynamic bank offer of the player");
    }
    const Json& selected = ArrayField(request, "selected");
    const std::size_t choices = ArrayField(*offer, "select").size();
    // Every pick is checked before the list is stored, so one bad index keeps the old selection.
    // An empty list passes and clears it.
    for (const Json& index : selected) {
        // The integer test comes first because get would throw on text. With three choices, 0 to 2
        // pass, while -1 and 3 are refused.
        if (!index.is_number_integer() || index.get<std::int64_t>() < 0
            || static_cast<std::size_t>(index.get<std::int64_t>()) >= choices) {
            return ErrorAnswer("actionset: a pick is outside the offer's choices");
        }
    }
    (*offer)["selected"] = selected;
    return RecordLookups::ChangedSections(record, {"action"});
}

} // namespace devserver
