/*
 * Runs a timed delivery contest on a player's JSON record: entering a window writes a room with
 * two orders and a rival, goods are paid for and loaded, and after the delivery time they turn
 * into points and coins. The commands other than Enter first call Find, which hands back pointers
 * into the record, so edits through them land in the record itself. Checks come before the first
 * payment, and Answer then copies out the changed parts. The usual order is Enter, Send, an
 * optional SpeedUp, Collect, and TakePrize once the end has passed.
 */
#include "tools/devserver/PvpContestRules.h"

#include "tools/devserver/HeldItems.h"
#include "tools/devserver/RecordLookups.h"

#include <algorithm>
#include <cmath>

namespace devserver {

namespace {

// Goes only into the new room's "plrs"; Enter fills the room's "data" with two lines whatever this
// says.
constexpr int CONTEST_ROOM_SIZE = 10;
// Paid for a place past the end of the crystal table below, that is from the fourth place on.
constexpr std::int64_t CONTEST_PRIZE_COINS = 40;
// Crystals for the best three, by place.
constexpr std::int64_t CONTEST_PLACE_CRYSTALS[] = {10, 6, 3};

Json ContestItem(std::int64_t id, std::int64_t count) { return Json{{"id", id}, {"cnt", count}}; }

// Price of the time left, in proportion to the full price and rounded up: 900 left of 3600 at a
// full price of 10 gives 2.5, hence 3. A total of zero or less gives 0, which avoids the division.
std::int64_t Share(std::int64_t left, std::int64_t full, std::int64_t total)
{
    return total > 0 ? static_cast<std::int64_t>(std::ceil(static_cast<double>(left) * static_cast<double>(full) / static_cast<double>(total)))
                     : 0;
}

} // namespace

// What Find hands to a command. The pointers aim into the record passed in and own nothing, so
// they must not be kept beyond the call.
struct PvpContestRules::Call {
    Json* Entry = nullptr; // the record's "fair"
    Json* Room = nullptr;  // the global "fair"
    Json* Self = nullptr;  // the player's line in the room's "data"
};

// The settings are kept as a reference, so the contest JSON must outlive this object. The item ids
// are looked up once, here.
PvpContestRules::PvpContestRules(Catalogue catalogue, Clock clock)
    : _contest(catalogue.Contest)
    , _crystals(RecordLookups::ItemIdByCode(catalogue.Items, "Money2"))
    , _coins(RecordLookups::ItemIdByCode(catalogue.Items, "Money1"))
    , _ticket(RecordLookups::ItemIdByCode(catalogue.Items, "ticket_fair"))
    , _egg(RecordLookups::ItemIdByCode(catalogue.Items, "Egg"))
    , _milk(RecordLookups::ItemIdByCode(catalogue.Items, "Milk"))
    , _clock(std::move(clock))
{
}

// A missing setting reads as 0, and callers lean on that: a zero delivery time makes Share return
// 0, and a zero purchase step makes AddCapacity refuse.
std::int64_t PvpContestRules::Setting(const char* key) const { return IntegerField(_contest, key).value_or(0); }

// Fills `call` only on success; on failure `error` holds a reason, which the command prefixes with
// its own name.
bool PvpContestRules::Find(Json& record, Call& call, std::string& error) const
{
    const std::string uid = TextField(record.value("info", Json::object()), "uid");
    Json* entry = record.contains("fair") && record["fair"].is_object() ? &record["fair"] : nullptr;
    Json& global = record["global"];
    Json* room = global.is_object() && global.contains("fair") && global["fair"].is_object() ? &global["fair"] : nullptr;
    // Both ids must be present and equal, so an entry left from one window is not used with the
    // room of another.
    if (entry == nullptr || room == nullptr || TextField(*entry, "id").empty() || TextField(*entry, "id") != TextField(*room, "id")) {
        error = "the player is in no contest room";
        return false;
    }
    Json& players = (*room)["data"];
    if (players.is_array()) {
        // Taken by reference, because `call.Self` must point at the line in the record and not at
        // a copy.
        for (Json& line : players) {
            if (TextField(line.value("info", Json::object()), "uid") == uid) {
                call = Call{entry, room, &line};
                return true;
            }
        }
    }
    error = "the player has no place in the room";
    return false;
}

// Call it after the edits, since it copies from the record as it stands. Of the global section it
// sends just "fair".
Json PvpContestRules::Answer(const Json& record)
{
    Json answer = RecordLookups::ChangedSections(record, {"items", "fair"});
    answer["global"] = {{"fair", record.value("global", Json::object()).value("fair", Json::object())}};
    return answer;
}

Json PvpContestRules::Enter(Json& record, const Json& request) const
{
    const std::int64_t now = _clock();
    const std::int64_t windowId = IntegerField(request, "tid").value_or(0);
    for (const Json& window : ArrayField(record, "fair_times")) {
        // A request without "tid" reads as 0 and matches nothing, not even a window whose own id
        // is missing and so reads as 0 too.
        if (windowId == 0 || IntegerField(window, "id").value_or(0) != windowId) {
            continue;
        }
        const std::int64_t end = IntegerField(window, "etime").value_or(0);
        if (end <= now) {
            return ErrorAnswer("fairinit: the contest window is over");
        }
        // A window still to come takes the sign-up; its room opens when it starts.
        if (IntegerField(window, "stime").value_or(0) > now) {
            return RecordLookups::ChangedSections(record, {"items"});
        }
        const std::string roomId = "dev_pvp_" + std::to_string(windowId);
        // The room id follows from the window id, so window 7 gives "dev_pvp_7". Entering again
        // finds the same id and skips the rebuild, which would wipe the score, the cargo and the
        // bought capacity.
        if (TextField(record.value("fair", Json::object()), "id") != roomId) {
            const Json& info = record.value("info", Json::object());
            // The end time goes into the player's entry and not into the room built below, so Send
            // falls back to the entry's "tm".
            record["fair"] = {{"id", roomId}, {"c", Setting("capacity")}, {"tm", end}, {"store", Json::object()}};
            record["global"]["fair"] = {{"id", roomId}, {"ch", {{"name", "fair:" + roomId}, {"db", "dev"}, {"pool", "main"}}},
                {"plrs", CONTEST_ROOM_SIZE},
                {"orders", Json::array({{{"o", _egg}, {"s", 5}, {"rits", Json::array({ContestItem(_coins, 4)})}},
                               {{"o", _milk}, {"s", 8}, {"rits", Json::array({ContestItem(_coins, 6)})}}})},
                {"data", Json::array({{{"id", 1}, {"scr", 0}, {"r", 0}, {"gtm", 0}, {"g", Json::array()},
                                          {"info", {{"uid", TextField(info, "uid")}, {"fn", TextField(info, "fn")}}}},
                             {{"id", 2}, {"scr", 30}, {"r", 0}, {"gtm", 0}, {"g", Json::array()}, {"info", {{"uid", "-8"}, {"fn", "Ivo"}}}}})}};
        }
        return Answer(record);
    }
    return ErrorAnswer("fairinit: no such contest window");
}

Json PvpContestRules::Send(Json& record, const Json& request) const
{
    Call call;
    std::string error;
    if (!Find(record, call, error)) {
        return ErrorAnswer("fairgoodssend: " + error);
    }
    const std::int64_t now = _clock();
    Json& self = *call.Self;
    if (IntegerField(*call.Room, "tm").value_or(IntegerField(*call.Entry, "tm").value_or(0)) <= now) {
        return ErrorAnswer("fairgoodssend: the contest is over");
    }
    // Both must be clear: after the flight the cargo stays aboard until Collect empties it, and a
    // second load would overwrite it.
    if (!ArrayField(self, "g").empty() || IntegerField(self, "gtm").value_or(0) != 0) {
        return ErrorAnswer("fairgoodssend: the airship is not at home");
    }
    const Json& orders = ArrayField(*call.Room, "orders");
    Json paid = Json::array();
    Json cargo = Json::array();
    std::int64_t units = 0;
    // The whole request is checked before anything is taken. With the orders Enter writes, 2 units
    // of order 1 and 3 of order 2 make 5 units, and `paid` lists 2 eggs and 3 milk.
    for (const Json& entry : ArrayField(request, "goods")) {
        const std::int64_t orderId = IntegerField(entry, "order_id").value_or(0);
        const std::int64_t count = IntegerField(entry, "cnt").value_or(0);
        if (orderId < 1 || orderId > static_cast<std::int64_t>(orders.size()) || count < 1) {
            return ErrorAnswer("fairgoodssend: an entry names no order or no units");
        }
        units += count;
        paid.push_back(ContestItem(IntegerField(orders[static_cast<std::size_t>(orderId - 1)], "o").value_or(0), count));
        cargo.push_back({{"order_id", orderId}, {"cnt", count}});
    }
    if (units < 1 || units > IntegerField(*call.Entry, "c").value_or(0)) {
        return ErrorAnswer("fairgoodssend: the cargo does not fit the airship");
    }
    if (!HeldItems::HoldsAll(record, paid)) {
        return ErrorAnswer("fairgoodssend: the player lacks the goods");
    }
    HeldItems::AddAll(record, paid, -1);
    self["g"] = std::move(cargo);
    // From here on the airship is away: a non-zero "gtm" blocks Send, and Collect waits until the
    // clock reaches it.
    self["gtm"] = now + Setting("delivery_tm");
    return Answer(record);
}

// Tries the ways to pay in a fixed order: a ticket if the request asks for one, then the free way,
// then crystals. Just one of them is charged.
Json PvpContestRules::SpeedUp(Json& record, const Json& request) const
{
    Call call;
    std::string error;
    if (!Find(record, call, error)) {
        return ErrorAnswer("fairgoodsget: " + error);
    }
    const std::int64_t now = _clock();
    Json& self = *call.Self;
    if (ArrayField(self, "g").empty()) {
        return ErrorAnswer("fairgoodsget: the airship carries nothing");
    }
    // Clamped at 0, so an airship that is already due gives a share of 0 and not a negative price.
    const std::int64_t left = std::max<std::int64_t>(0, IntegerField(self, "gtm").value_or(0) - now);
    const std::int64_t share = Share(left, Setting("force_money2"), Setting("delivery_tm"));
    if (IntegerField(request, "ticket").value_or(0) == 1) {
        if (_ticket == 0 || HeldItems::Count(record, _ticket) < 1) {
            return ErrorAnswer("fairgoodsget: no contest ticket");
        }
        HeldItems::Add(record, _ticket, -1);
    } else if (IntegerField(request, "tp").value_or(0) == 1) {
        // As Share rounds up, this is below 1 only when no time is left or when the full price or
        // the delivery time is zero.
        if (share >= 1) {
            return ErrorAnswer("fairgoodsget: the speed-up is not free");
        }
    } else {
        const std::int64_t paid = IntegerField(request, "c").value_or(0);
        // The share falls as time passes, so an amount worked out a moment earlier still suffices.
        // The whole amount named is taken, even above the share, and at least 1 is required.
        if (paid < share || paid < 1 || HeldItems::Count(record, _crystals) < paid) {
            return ErrorAnswer("fairgoodsget: not paid");
        }
        HeldItems::Add(record, _crystals, -paid);
    }
    self["gtm"] = now;
    return Answer(record);
}

Json PvpContestRules::Collect(Json& record, const Json&) const
{
    Call call;
    std::string error;
    if (!Find(record, call, error)) {
        return ErrorAnswer("fairordend: " + error);
    }
    Json& self = *call.Self;
    if (ArrayField(self, "g").empty() || IntegerField(self, "gtm").value_or(0) > _clock()) {
        return ErrorAnswer("fairordend: the airship is not back");
    }
    const Json& orders = ArrayField(*call.Room, "orders");
    std::int64_t score = 0;
    Json prize = Json::array();
    for (const Json& entry : ArrayField(self, "g")) {
        // Order ids count from 1. An id of 0 would give -1, which the cast turns into a huge index
        // that the size check below skips.
        const auto index = static_cast<std::size_t>(IntegerField(entry, "order_id").value_or(1) - 1);
        const std::int64_t count = IntegerField(entry, "cnt").value_or(0);
        if (index >= orders.size()) {
            continue;
        }
        // Points and prizes grow with the units: 2 units of an order worth 5 points and 4 coins
        // add 10 points and 8 coins.
        score += IntegerField(orders[index], "s").value_or(0) * count;
        for (const Json& unit : ArrayField(orders[index], "rits")) {
            prize.push_back(ContestItem(IntegerField(unit, "id").value_or(0), IntegerField(unit, "cnt").value_or(0) * count));
        }
    }
    HeldItems::AddAll(record, prize, 1);
    self["scr"] = IntegerField(self, "scr").value_or(0) + score;
    // Clearing both fields lets Send load again and makes a repeated Collect fail.
    self["g"] = Json::array();
    self["gtm"] = 0;
    return Answer(record);
}

Json PvpContestRules::AddCapacity(Json& record, const Json& request) const
{
    Call call;
    std::string error;
    if (!Find(record, call, error)) {
        return ErrorAnswer("fairaddcpct: " + error);
    }
    const std::int64_t step = Setting("buy_cnt");
    const std::int64_t capacity = IntegerField(*call.Entry, "c").value_or(0);
    // Purchases are not stored but derived from the capacity: a base of 10, a step of 5 and a
    // present capacity of 20 give 2. A request sent twice is thus charged once, as its "k" no
    // longer matches after the first.
    const std::int64_t bought = step > 0 ? (capacity - Setting("capacity")) / step : 0;
    // The client leaves "k" out for the first purchase.
    if (step < 1 || IntegerField(request, "k").value_or(0) != bought) {
        return ErrorAnswer("fairaddcpct: \"k\" is not the purchases made");
    }
    // The price rises by "incprice" with each earlier purchase; the first costs plain
    // "buy_money2".
    const std::int64_t price = Setting("buy_money2") + bought * Setting("incprice");
    if (HeldItems::Count(record, _crystals) < price) {
        return ErrorAnswer("fairaddcpct: not enough crystals");
    }
    HeldItems::Add(record, _crystals, -price);
    (*call.Entry)["c"] = capacity + step;
    return Answer(record);
}

Json PvpContestRules::TakePrize(Json& record, const Json&) const
{
    Call call;
    std::string error;
    if (!Find(record, call, error)) {
        return ErrorAnswer("fairrwrd: " + error);
    }
    Json& self = *call.Self;
    if (IntegerField(*call.Entry, "tm").value_or(0) > _clock() || IntegerField(self, "r").value_or(0) > 0) {
        return ErrorAnswer("fairrwrd: the contest is not over or its prize was taken");
    }
    const std::int64_t score = IntegerField(self, "scr").value_or(0);
    std::size_t place = 0;
    for (const Json& line : ArrayField(*call.Room, "data")) {
        // The place is the number of other lines with a strictly higher score, so equal scores
        // share the better place. With 34 points against a rival's 30 it is 0 and pays 10
        // crystals; with 20 points it is 1 and pays 6.
        place += &line != &self && IntegerField(line, "scr").value_or(0) > score ? 1 : 0;
    }
    const Json prize = Json::array({place < std::size(CONTEST_PLACE_CRYSTALS) ? ContestItem(_crystals, CONTEST_PLACE_CRYSTALS[place])
                                                                               : ContestItem(_coins, CONTEST_PRIZE_COINS)});
    HeldItems::AddAll(record, prize, 1);
    self["r"] = 1;
    // Taken after "r" is set, so the answer already shows the prize as claimed.
    Json answer = Answer(record);
    answer["drop"] = Json::array({Json{{"action", "fairrwrd"}, {"drop", prize}, {"show", true}}});
    return answer;
}

Json PvpContestRules::ClearStore(Json& record, const Json&) const
{
    Call call;
    std::string error;
    if (!Find(record, call, error)) {
        return ErrorAnswer("fairclrstore: " + error);
    }
    (*call.Entry)["store"] = Json::object();
    return Answer(record);
}

} // namespace devserver
