/*
 * Answers each stall command by editing the caller's record in place and returning the changed
 * sections. The slot commands go through one lookup that repairs the stall and checks the slot
 * number, then run their checks, then take the payment, and change the slot last. A slot cycles
 * from empty to selling (it has "it"), to sold ("user" is added) and back to empty. Buying works
 * on two records at once: the caller's and the seller's, which is a stored player's or a sample
 * kept in this object, so purchases from samples last as long as the object does.
 */
#include "tools/devserver/MarketRules.h"

#include "tools/devserver/HeldItems.h"
#include "tools/devserver/RecordLookups.h"

#include <utility>

namespace devserver {

namespace {

// The item id of coins: a buyer pays with this item and the seller's reward arrives as it.
constexpr std::int64_t Coins = 1;
constexpr std::int64_t Crystals = 2;

// Wraps the one price object in an array, the form the held-items helpers are given here. A
// catalogue without the price yields an empty array, which AddSlot treats as a reason to refuse.
Json PriceOf(const Json& catalogue, const char* key)
{
    const Json* price = ObjectField(catalogue, key);
    return price != nullptr ? Json::array({*price}) : Json::array();
}

// Repairs the stall before anyone reads it. A missing or malformed "rsshop" becomes a stall with
// no slots, and a "data" that is missing or of another kind, such as an array, becomes an empty
// object. Slots can then be looked up by their text key.
Json& StallOf(Json& record)
{
    Json& stall = record["rsshop"];
    if (!stall.is_object()) {
        stall = Json{{"slots", 0}};
    }
    if (!stall["data"].is_object()) {
        stall["data"] = Json::object();
    }
    return stall;
}

bool WatchedAdvert(const Json& request) { return IntegerField(request, "adp_id").value_or(0) > 0; }

// Sold goods keep their "it" until the seller takes the coins, so "user" is what tells sold from
// on sale.
bool IsSelling(const Json& slot) { return ObjectField(slot, "it") != nullptr && !slot.contains("user"); }

Json StallAnswer(const Json& record, bool withItems)
{
    return withItems ? RecordLookups::ChangedSections(record, {"rsshop", "items"})
                     : RecordLookups::ChangedSections(record, {"rsshop"});
}

} // namespace

MarketRules::MarketRules(const Json& catalogue, const Json& sampleNeighbours, Clock clock, FindStored findStored)
    : _clock(std::move(clock)), _findStored(std::move(findStored))
{
    _prices.Clean = PriceOf(catalogue, "priceclean");
    _prices.Promotion = PriceOf(catalogue, "adprice");
    _prices.Slot = PriceOf(catalogue, "price");
    // Numbers absent from the catalogue count as 0; for example, no "incprice" means that each
    // further slot costs the same.
    _prices.StartSlots = IntegerField(catalogue, "startslots").value_or(0);
    _prices.SlotStep = IntegerField(catalogue, "incprice").value_or(0);
    _prices.Cooldown = IntegerField(catalogue, "adcooldown").value_or(0);
    _prices.PromotionLife = IntegerField(catalogue, "adlife").value_or(0);
    // Two goods on sale and two empty slots.
    _sampleOrder.emplace_back(SellerUid);
    _samples[SellerUid] = Json{{"info", {{"uid", SellerUid}, {"fn", "Rosie"}, {"level", 12}}},
        {"rsshop", Json::parse(R"({"slots": 4, "data": {"1": {"it": {"id": 10, "cnt": 5, "rcnt": 20}},
        "3": {"it": {"id": 11, "cnt": 2, "rcnt": 15}}}})")}};
    if (!sampleNeighbours.is_object()) {
        return;
    }
    for (const auto& [uid, neighbour] : sampleNeighbours.items()) {
        const Json* info = ObjectField(neighbour, "info");
        const Json* stall = ObjectField(neighbour, "rsshop");
        _sampleOrder.push_back(uid);
        // The stalls are copied, so a later purchase marks the copy and leaves the given
        // neighbours as they were. A neighbour without "info" gets one with just the uid.
        _samples[uid] = Json{{"info", info != nullptr ? *info : Json{{"uid", uid}}},
            {"rsshop", stall != nullptr ? *stall : Json{{"slots", 0}}}};
    }
}

std::vector<Json> MarketRules::Sellers() const
{
    std::vector<Json> sellers;
    for (const std::string& uid : _sampleOrder) {
        // The placeholder is left out of this list only; its stall can still be opened through
        // OwnerRecord. The lookup below cannot fail, since the constructor adds each uid to both
        // containers.
        if (uid != PlaceholderUid) {
            sellers.push_back(_samples.at(uid));
        }
    }
    return sellers;
}

Json* MarketRules::OwnerRecord(std::string_view uid)
{
    // Stored players come first, so a registered player hides a sample with the same uid. The
    // result points to the live record, which lets Buy mark the goods as sold.
    if (Json* stored = _findStored != nullptr ? _findStored(uid) : nullptr) {
        return stored;
    }
    const auto sample = _samples.find(uid);
    return sample != _samples.end() ? &sample->second : nullptr;
}

Json MarketRules::Info(Json& record, const Json& request)
{
    const std::string owner = TextField(request, "id");
    if (owner == TextField(record.value("info", Json::object()), "uid")) {
        // Makes sure the section exists before it is copied into the answer.
        StallOf(record);
        return StallAnswer(record, false);
    }
    Json* other = OwnerRecord(owner);
    if (other == nullptr) {
        return ErrorAnswer("rsshopinfo: no such player");
    }
    Json answer = Json::object();
    answer["users"][owner] = Json{{"info", other->value("info", Json{{"uid", owner}})}, {"rsshop", StallOf(*other)}};
    return answer;
}

// An empty slot and a slot without an entry are the same.
Json* MarketRules::SlotOf(Json& record, const Json& request) const
{
    Json& stall = StallOf(record);
    const std::int64_t id = IntegerField(request, "id").value_or(0);
    // Slots are numbered from 1 up to "slots". A request without "id" reads as 0 and is refused
    // here, before an entry can be created for it.
    if (id < 1 || id > IntegerField(stall, "slots").value_or(0)) {
        return nullptr;
    }
    Json& slot = stall["data"][std::to_string(id)];
    if (!slot.is_object()) {
        slot = Json::object();
    }
    return &slot;
}

bool MarketRules::FreePromotionDue(const Json& stall) const
{
    // Either way is enough: the time in "ad" has come, or a promotion is held. A stall without
    // "ad" reads as 0, so it is due at once.
    return IntegerField(stall, "ad").value_or(0) <= _clock() || IntegerField(stall, "adb").value_or(0) > 0;
}

void MarketRules::SpendPromotion(Json& stall) const
{
    const std::int64_t held = IntegerField(stall, "adb").value_or(0);
    if (held <= 0) {
        return;
    }
    // Only the step from 1 to 0 sets a new time. With a cooldown of 3600 at time 1000, going from
    // 2 to 1 leaves "ad" alone, and going from 1 to 0 sets it to 4600.
    if (held == 1) {
        stall["ad"] = _clock() + _prices.Cooldown;
    }
    stall["adb"] = held - 1;
}

Json MarketRules::Sell(Json& record, const Json& request) const
{
    Json* slot = SlotOf(record, request);
    const std::int64_t item = IntegerField(request, "it").value_or(0);
    const std::int64_t count = IntegerField(request, "cnt").value_or(0);
    const std::int64_t price = IntegerField(request, "rcnt").value_or(0);
    if (slot == nullptr || !slot->empty()) {
        return ErrorAnswer("rsshopaddit: no such empty slot");
    }
    // Missing numbers read as 0 and fail here. Goods, count and price must each be at least 1, so
    // a negative count cannot turn the removal below into a gift.
    if (item < 1 || count < 1 || price < 1 || HeldItems::Count(record, item) < count) {
        return ErrorAnswer("rsshopaddit: the goods are not held");
    }
    // SlotOf has already built the stall, so this lookup finds the one the slot belongs to.
    Json& stall = record["rsshop"];
    const bool promote = IntegerField(request, "tp").value_or(0) == 1;
    if (promote && !FreePromotionDue(stall)) {
        return ErrorAnswer("rsshopaddit: no promotion left");
    }
    // The goods leave the items now and exist only in the slot until they are bought or cleared.
    // This must stay below the last refusal.
    HeldItems::Add(record, item, -count);
    *slot = Json{{"it", {{"id", item}, {"cnt", count}, {"rcnt", price}}}};
    if (promote) {
        SpendPromotion(stall);
        (*slot)["ad"] = _clock() + _prices.PromotionLife;
    }
    return StallAnswer(record, true);
}

Json MarketRules::AddSlot(Json& record, const Json& request) const
{
    Json& stall = StallOf(record);
    const std::int64_t bought = IntegerField(stall, "slots").value_or(0) - _prices.StartSlots;
    // The client names the step it believes it is buying. A repeated request with the old "k" no
    // longer matches once the slot count has grown, so it cannot buy a second slot.
    if (IntegerField(request, "k").value_or(-1) != bought || _prices.Slot.empty()) {
        return ErrorAnswer("rsshopaddslot: the step does not match the stall");
    }
    Json price = _prices.Slot;
    // The price rises with each slot bought. With 6 starting slots, 8 now, a base of 10 and a step
    // of 5, "k" must be 2 and the price is 10 + 2 * 5 = 20.
    price[0]["cnt"] = IntegerField(price[0], "cnt").value_or(0) + bought * _prices.SlotStep;
    if (!HeldItems::HoldsAll(record, price)) {
        return ErrorAnswer("rsshopaddslot: not enough crystals");
    }
    HeldItems::AddAll(record, price, -1);
    stall["slots"] = IntegerField(stall, "slots").value_or(0) + 1;
    return StallAnswer(record, true);
}

Json MarketRules::BuyPromotion(Json& record, const Json& request) const
{
    Json& stall = StallOf(record);
    if (FreePromotionDue(stall)) {
        return ErrorAnswer("rsshopadbuy: a free promotion is due");
    }
    if (!WatchedAdvert(request)) {
        if (!HeldItems::HoldsAll(record, _prices.Promotion)) {
            return ErrorAnswer("rsshopadbuy: not enough crystals");
        }
        HeldItems::AddAll(record, _prices.Promotion, -1);
    }
    // A held promotion makes FreePromotionDue true, so a second purchase is refused until this one
    // is spent.
    stall["adb"] = IntegerField(stall, "adb").value_or(0) + 1;
    return StallAnswer(record, true);
}

Json MarketRules::Promote(Json& record, const Json& request) const
{
    Json* slot = SlotOf(record, request);
    if (slot == nullptr || !IsSelling(*slot)) {
        return ErrorAnswer("rsshopadadd: the slot sells nothing");
    }
    Json& stall = record["rsshop"];
    // An advert pays for the promotion by itself. Otherwise a due or held promotion goes before
    // crystals, and the refusal comes before the slot is touched.
    if (!WatchedAdvert(request)) {
        if (FreePromotionDue(stall)) {
            SpendPromotion(stall);
        } else if (HeldItems::HoldsAll(record, _prices.Promotion)) {
            HeldItems::AddAll(record, _prices.Promotion, -1);
        } else {
            return ErrorAnswer("rsshopadadd: not enough crystals");
        }
    }
    (*slot)["ad"] = _clock() + _prices.PromotionLife;
    return StallAnswer(record, true);
}

Json MarketRules::ClearSlot(Json& record, const Json& request) const
{
    Json* slot = SlotOf(record, request);
    if (slot == nullptr || !IsSelling(*slot)) {
        return ErrorAnswer("rsshopclnslot: the slot sells nothing");
    }
    if (!WatchedAdvert(request)) {
        if (!HeldItems::HoldsAll(record, _prices.Clean)) {
            return ErrorAnswer("rsshopclnslot: not enough crystals");
        }
        // Only the cleaning price moves items; the goods are dropped with the slot's content and
        // do not return to the record.
        HeldItems::AddAll(record, _prices.Clean, -1);
    }
    *slot = Json::object();
    return StallAnswer(record, true);
}

Json MarketRules::TakeReward(Json& record, const Json& request) const
{
    Json* slot = SlotOf(record, request);
    if (slot == nullptr || !slot->contains("user") || ObjectField(*slot, "it") == nullptr) {
        return ErrorAnswer("rsshoprwrd: nothing sold in the slot");
    }
    // The price was stored with the goods, so it is read before the slot is emptied. Emptying the
    // slot also makes it ready for the next sale.
    HeldItems::Add(record, Coins, IntegerField((*slot)["it"], "rcnt").value_or(0));
    *slot = Json::object();
    return StallAnswer(record, true);
}

Json MarketRules::Buy(Json& record, const Json& request)
{
    const std::int64_t slotId = IntegerField(request, "slot").value_or(0);
    const std::string key = std::to_string(slotId);
    const std::string seller = TextField(request, "id");
    // The caller's own uid gives no owner, so buying from one's own stall ends in the refusal
    // below.
    Json* owner = seller != TextField(record.value("info", Json::object()), "uid") ? OwnerRecord(seller) : nullptr;
    Json* stall = owner != nullptr ? &StallOf(*owner) : nullptr;
    if (stall == nullptr || slotId < 1 || slotId > IntegerField(*stall, "slots").value_or(0)) {
        return ErrorAnswer("rsshopbuy: no such stall or slot");
    }
    Json& slot = (*stall)["data"][key];
    // An empty slot gets the same answer as a sold one, placed in the caller's own section along
    // with the slot number.
    if (!slot.is_object() || !IsSelling(slot)) {
        Json answer = Json::object();
        RecordLookups::ChangedUser(answer, record)["rsshop"] = Json{{"error", ErrorSold}, {"error_slot", slotId}};
        return answer;
    }
    const Json& goods = slot["it"];
    const std::int64_t price = IntegerField(goods, "rcnt").value_or(0);
    if (HeldItems::Count(record, Coins) < price) {
        return ErrorAnswer("rsshopbuy: not enough coins");
    }
    // For the sample slot with 5 of item 10 at 20 coins, a buyer holding 50 coins keeps 30 and
    // gains 5 of item 10. The seller gets nothing yet; TakeReward pays them later.
    HeldItems::Add(record, Coins, -price);
    HeldItems::Add(record, IntegerField(goods, "id").value_or(0), IntegerField(goods, "cnt").value_or(0));
    // This mark is what makes the slot sold: later buyers fail IsSelling and TakeReward accepts
    // it. The goods stay beside it because their price is still needed.
    slot["user"] = Json{{"info", {{"uid", TextField(record.value("info", Json::object()), "uid")}}}};
    Json answer = RecordLookups::ChangedSections(record, {"items"});
    // Only the bought slot of the seller's stall is sent, not the whole stall.
    answer["users"][seller] = Json{{"info", {{"uid", seller}}}, {"rsshop", {{"data", {{key, slot}}}}}};
    return answer;
}

} // namespace devserver
