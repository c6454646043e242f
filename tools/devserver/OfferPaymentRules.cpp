/*
 * Links a bank purchase to the offer that sells its position. The Kinds table gives each offer
 * type three functions: whether it sells the position, why it would refuse, and what the purchase
 * changes. FindSeller picks the offer and its row, and both Refusal and Credit go through it.
 * Refusal only reads the record; Credit does not repeat its checks, so Refusal has to be asked
 * first. Credit also opens party passes, which are found by position outside the table.
 */
#include "tools/devserver/OfferPaymentRules.h"

#include "tools/devserver/BeagleRules.h"
#include "tools/devserver/HeldItems.h"
#include "tools/devserver/RecordLookups.h"
#include "tools/devserver/SlotsOfferRules.h"

#include <array>
#include <ctime>

namespace devserver {

namespace {

// One row of the table. The function pointers are called without a null test, so a kind that has
// nothing to refuse uses NoRefusal.
struct OfferKind {
    const char* Type;
    // Whether the offer sells the bank position.
    bool (*Sells)(const Json& offer, std::int64_t position);
    std::string (*Refusal)(const Json& record, const Json& offer, std::int64_t position);
    void (*Credit)(Json& record, const std::string& offerKey, Json& offer, std::int64_t position, Json& answer);
};

// An offer without an integer "pos" yields no value, which equals no position.
bool SellsOwnPosition(const Json& offer, std::int64_t position) { return IntegerField(offer, "pos") == position; }

// The key under which the offer's "pos" map lists the position; empty when it does not.
std::string ListedIndex(const Json& offer, std::int64_t position)
{
    if (const Json* positions = ObjectField(offer, "pos")) {
        for (const auto& [index, id] : positions->items()) {
            // With "pos" {"0": 101, "1": 102}, position 102 gives "1". An id that is not stored as
            // an integer is passed over.
            if (id.is_number_integer() && id.get<std::int64_t>() == position) {
                return index;
            }
        }
    }
    return {};
}

bool SellsListedPosition(const Json& offer, std::int64_t position) { return !ListedIndex(offer, position).empty(); }

std::int64_t FirstThreshold(const Json& offer)
{
    const Json* thresholds = ObjectField(offer, "th");
    // With a threshold of 0, PiggyRefusal lets even a count of 0 through.
    if (thresholds == nullptr || thresholds->empty()) {
        return 0;
    }
    // First in the object's own iteration order; the values are not compared with each other.
    const Json& first = thresholds->begin().value();
    return first.is_number_integer() ? first.get<std::int64_t>() : 0;
}

// With a first threshold of 100, a count of 99 is refused and 100 sells.
std::string PiggyRefusal(const Json& record, const Json& offer, std::int64_t)
{
    const std::int64_t saved = HeldItems::Count(record, IntegerField(offer, "item").value_or(0));
    return saved < FirstThreshold(offer) ? "payment: the piggy bank is not filled to its first threshold" : "";
}

// Serves both "pb" and "pb2", since each empties its counter item. The offer itself is not
// changed.
void PiggyCredit(Json& record, const std::string&, Json& offer, std::int64_t, Json& answer)
{
    const auto item = IntegerField(offer, "item");
    if (!item) {
        return;
    }
    // Adding the negated count brings the item to 0: 250 held means adding -250. The answer then
    // states the 0 outright.
    HeldItems::Add(record, *item, -HeldItems::Count(record, *item));
    RecordLookups::ChangedUser(answer, record)["items"][std::to_string(*item)] = 0;
}

std::string MoneyBoxRefusal(const Json& record, const Json& offer, std::int64_t)
{
    return HeldItems::Count(record, IntegerField(offer, "item").value_or(0)) < 1 ? "payment: the money box is empty" : "";
}

std::string NoRefusal(const Json&, const Json&, std::int64_t) { return {}; }

// Like the other credits that send their offer back, this changes the offer first and then puts it
// whole into the answer under its own key.
void VipCredit(Json& record, const std::string& offerKey, Json& offer, std::int64_t, Json& answer)
{
    offer["s"] = 1;
    RecordLookups::ChangedUser(answer, record)["action"][offerKey] = offer;
}

void BeagleCredit(Json& record, const std::string& offerKey, Json& offer, std::int64_t, Json& answer)
{
    // The purchase time is this server's wall clock at the moment of crediting.
    BeagleRules::MarkBought(offer, static_cast<std::int64_t>(std::time(nullptr)));
    RecordLookups::ChangedUser(answer, record)["action"][offerKey] = offer;
}

// The pack gives the first entry of "pos_entity": its id is the entity's.
void ProdPackCredit(Json& record, const std::string&, Json& offer, std::int64_t, Json& answer)
{
    const Json& pack = ArrayField(offer, "pos_entity");
    // A task without a pack entry stores nothing and adds nothing to the answer.
    if (pack.empty()) {
        return;
    }
    // The pack's "id" is passed on as "ent_id", and only the first entry counts, however many the
    // list holds.
    HeldItems::StoreEntities(record, Json::array({{{"ent_id", IntegerField(pack[0], "id").value_or(0)},
                                                      {"cnt", IntegerField(pack[0], "cnt").value_or(0)}}}));
    RecordLookups::ChangedUser(answer, record)["store"] = record["store"];
}

// The index under which a pack offer sells the position: its "pos" map, else
// the "pos" text of a "data" entry; empty when it sells no such position.
std::string PackIndex(const Json& offer, std::int64_t position)
{
    // The "pos" map goes first; "data" is searched only when the map does not list the position.
    if (std::string listed = ListedIndex(offer, position); !listed.empty()) {
        return listed;
    }
    if (const Json* data = ObjectField(offer, "data")) {
        for (const auto& [index, entry] : data->items()) {
            // Compared as text: an entry whose "pos" is "105" sells position 105.
            if (entry.is_object() && TextField(entry, "pos") == std::to_string(position)) {
                return index;
            }
        }
    }
    return {};
}

// Selling and crediting share PackIndex, so an offer that matched here has an index for its credit
// function to mark.
bool SellsPackPosition(const Json& offer, std::int64_t position) { return !PackIndex(offer, position).empty(); }

// A position with no purchases left, or missing from the limits, is sold out.
std::string DemolitionRefusal(const Json&, const Json& offer, std::int64_t position)
{
    const Json* limits = ObjectField(offer, "buy_limit");
    // Limits are kept per index, not per position: with {"0": 2, "1": 0}, the position of index
    // "0" sells and that of "1" is refused.
    const auto left = limits != nullptr ? IntegerField(*limits, PackIndex(offer, position)) : std::nullopt;
    return left.value_or(0) > 0 ? std::string() : "payment: the position's purchase limit is reached";
}

void DemolitionCredit(Json& record, const std::string& offerKey, Json& offer, std::int64_t position, Json& answer)
{
    const std::string index = PackIndex(offer, position);
    // A limit of 3 becomes 2. When it reaches 0, DemolitionRefusal stops the next purchase.
    offer["buy_limit"][index] = IntegerField(offer["buy_limit"], index).value_or(1) - 1;
    RecordLookups::ChangedUser(answer, record)["action"][offerKey] = offer;
}

// Marks the index bought under "end".
void PackCredit(Json& record, const std::string& offerKey, Json& offer, std::int64_t position, Json& answer)
{
    // "end" is created by this write when the offer has none yet; marks of other indexes stay.
    offer["end"][PackIndex(offer, position)] = 1;
    RecordLookups::ChangedUser(answer, record)["action"][offerKey] = offer;
}

// Marks the "data" entry of the index bought under "buy".
void DataPackCredit(Json& record, const std::string& offerKey, Json& offer, std::int64_t position, Json& answer)
{
    // This mark is the text "1", unlike the number that PackCredit writes.
    offer["data"][PackIndex(offer, position)]["buy"] = "1";
    RecordLookups::ChangedUser(answer, record)["action"][offerKey] = offer;
}

// The building's record stays out of the answer: the client adds the slots itself.
void SlotsCredit(Json& record, const std::string&, Json& offer, std::int64_t, Json&)
{
    SlotsOfferRules::CreditSelected(record, offer);
}

// The row count is part of the type, so a new kind needs it raised: too low does not compile, and
// too high leaves a row of null pointers for FindSeller to run into.
constexpr std::array<OfferKind, 12> Kinds{{
    {"pb", &SellsOwnPosition, &PiggyRefusal, &PiggyCredit},
    {"pb2", &SellsOwnPosition, &MoneyBoxRefusal, &PiggyCredit},
    {"vipsn", &SellsListedPosition, &NoRefusal, &VipCredit},
    {"beagle", &SellsOwnPosition, &NoRefusal, &BeagleCredit},
    {"prod", &SellsOwnPosition, &NoRefusal, &ProdPackCredit},
    {"money", &SellsPackPosition, &NoRefusal, &PackCredit},
    {"cb2", &SellsPackPosition, &NoRefusal, &PackCredit},
    {"items", &SellsPackPosition, &NoRefusal, &PackCredit},
    {"di", &SellsPackPosition, &DemolitionRefusal, &DemolitionCredit},
    {"dog", &SellsPackPosition, &NoRefusal, &DataPackCredit},
    {"e", &SellsPackPosition, &NoRefusal, &DataPackCredit},
    {SlotsOfferRules::Type, &SlotsOfferRules::SellsSelected, &NoRefusal, &SlotsCredit},
}};

// Key is a copy and Kind points into the constant table, so both stay valid while the record is
// being changed.
struct Seller {
    std::string Key;
    const OfferKind* Kind = nullptr;
};

// The key of the offer selling the position and its kind; no kind for a plain position.
Seller FindSeller(const Json& record, std::int64_t position)
{
    const Json* offers = ObjectField(record, "action");
    if (offers == nullptr) {
        return {};
    }
    for (const auto& [key, offer] : offers->items()) {
        for (const OfferKind& kind : Kinds) {
            // The order of the tests matters: fields are read only from an object, and Sells runs
            // only for its own type, since "pos" is a number in some types and a map in others.
            // The first offer that matches wins.
            if (offer.is_object() && TextField(offer, "type") == kind.Type && kind.Sells(offer, position)) {
                return {key, &kind};
            }
        }
    }
    return {};
}

// A party sells its premium pass as a position of its own: the paid pass opens its premium track.
void CreditPartyPass(Json& record, std::int64_t position)
{
    // Tested through the const lookup first, because operator[] on the record would add an empty
    // "story_actions".
    if (ObjectField(record, "story_actions") == nullptr) {
        return;
    }
    for (auto& [key, story] : record["story_actions"].items()) {
        // The loop does not stop at a match: every party selling this position opens its premium
        // track.
        if (story.is_object() && IntegerField(story, "prm_pos") == position) {
            story["prm"] = true;
        }
    }
}

} // namespace

std::string OfferPaymentRules::Refusal(const Json& record, std::int64_t position)
{
    const Seller seller = FindSeller(record, position);
    // operator[] on a const record requires the key to exist, which holds because FindSeller has
    // just found the offer there.
    return seller.Kind != nullptr ? seller.Kind->Refusal(record, record["action"][seller.Key], position) : std::string();
}

void OfferPaymentRules::Credit(Json& record, std::int64_t position, Json& answer)
{
    const Seller seller = FindSeller(record, position);
    if (seller.Kind != nullptr) {
        seller.Kind->Credit(record, seller.Key, record["action"][seller.Key], position, answer);
    }
    // Runs whether or not an offer sold the position. The change goes into the record only, not
    // into the answer.
    CreditPartyPass(record, position);
}

} // namespace devserver
