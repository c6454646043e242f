/*
 * Plays an airship fair inside the player record: "fair2" holds the whole room, with its orders,
 * capacity and players. Enter builds or reuses the room for a time window; Send trades goods for
 * score and prizes and starts the airship's trip, which SpeedUp or AdvertSpeedUp can end early.
 * Those commands and AddCapacity need a room whose "tm" lies ahead, while TakePrize needs it past,
 * and ClearStore needs the prize taken. Most answers carry just the player's own entry; a rival's
 * new score goes out through the publisher instead.
 */
#include "tools/devserver/FairRules.h"

#include "tools/devserver/HeldItems.h"
#include "tools/devserver/RecordLookups.h"

#include <algorithm>
#include <cmath>
#include <optional>

namespace devserver {

namespace {

// Told to the client as the room's player count, although NewRoom fills only two places.
constexpr int FairRoomSize = 10;
constexpr int FairOrderScore = 2;
constexpr int FairCoinsPerUnit = 4;
constexpr int FairThreshold = 100;
constexpr int FairThresholdCoins = 50;
constexpr std::int64_t FairMaxOrders = 4;

// Prizes by place: crystals for the first three, coins for the rest.
constexpr int FairPlaceCrystals[] = {10, 6, 3};
constexpr int FairOtherPlaceCoins = 50;

Json FairItem(std::int64_t id, std::int64_t count)
{
    return Json{{"id", id}, {"cnt", count}};
}

std::string FairUid(const Json& record)
{
    return TextField(record.value("info", Json::object()), "uid");
}

// A room counts only when it has a non-empty "id"; anything else under "fair2" reads as not
// joined.
Json* FairRoomOf(Json& record)
{
    const auto room = record.find("fair2");
    return room != record.end() && room->is_object() && !TextField(*room, "id").empty() ? &*room : nullptr;
}

// The player's own entry of the room, with its slot number as text.
Json* FairSelfOf(Json& room, const std::string& uid, std::string& slot)
{
    const auto data = room.find("data");
    if (data == room.end() || !data->is_object() || !data->contains("users") || !(*data)["users"].is_object()) {
        return nullptr;
    }
    for (auto& [key, entry] : (*data)["users"].items()) {
        if (entry.is_object() && TextField(entry.value("info", Json::object()), "uid") == uid) {
            slot = key;
            return &entry;
        }
    }
    // The slot text is left as it was when no entry matches, so callers test the pointer before
    // using it.
    return nullptr;
}

// The room's part the answer carries: its id and the player's own entry.
Json FairSelfPart(const Json& room, const std::string& slot, const Json& self)
{
    Json users = Json::object();
    users[slot] = self;
    return Json{{"id", TextField(room, "id")}, {"data", {{"users", std::move(users)}}}};
}

// Orders are keyed by their number as text, counted from 1 by NewRoom.
const Json* FairOrderOf(const Json& room, std::int64_t orderId)
{
    const Json* orders = ObjectField(room, "orders");
    return orders != nullptr ? ObjectField(*orders, std::to_string(orderId)) : nullptr;
}

// Both pointers lead into the record itself, so writing through them changes the stored room. They
// must not be used after "fair2" is replaced.
struct FairCall {
    Json* Room = nullptr;
    Json* Self = nullptr;
    std::string Slot;
};

// The player's running room, or the reason it cannot be played.
std::optional<FairCall> RunningFair(Json& record, std::int64_t now, std::string& error)
{
    FairCall call;
    call.Room = FairRoomOf(record);
    if (call.Room == nullptr) {
        error = "the player has joined no fair";
        return std::nullopt;
    }
    call.Self = FairSelfOf(*call.Room, FairUid(record), call.Slot);
    if (call.Self == nullptr) {
        error = "the player has no place in the room";
        return std::nullopt;
    }
    // A fair ending at this very second is already over. TakePrize accepts it from the same
    // second, so the two phases neither overlap nor leave a gap.
    if (IntegerField(*call.Room, "tm").value_or(0) <= now) {
        error = "the fair is over";
        return std::nullopt;
    }
    return call;
}

Json FairChannel(const std::string& roomId)
{
    return Json{{"name", "fair2:" + roomId}, {"db", "dev"}, {"pool", "main"}};
}

bool IsFairProduct(const Json& item)
{
    const std::string type = TextField(item, "type");
    return type == "silos" || type == "shed";
}

} // namespace

FairRules::FairRules(Catalogue catalogue, Clock clock)
    : _fair(catalogue.Fair)
    , _items(catalogue.Items)
    , _crystals(RecordLookups::ItemIdByCode(catalogue.Items, "Money2"))
    , _coins(RecordLookups::ItemIdByCode(catalogue.Items, "Money1"))
    , _ticket(RecordLookups::ItemIdByCode(catalogue.Items, "ticket_fair"))
    , _clock(std::move(clock))
{
    const Json* items = ObjectField(catalogue.Items, "items");
    if (items == nullptr) {
        return;
    }
    // The first four fitting items in the catalogue's iteration order become the fair's products.
    // Their position decides order number, score and coins in NewRoom, so a different catalogue
    // order gives different orders.
    for (const auto& [key, item] : items->items()) {
        const std::optional<std::int64_t> id = IntegerField(item, "id");
        if (id && IsFairProduct(item) && static_cast<std::int64_t>(_products.size()) < FairMaxOrders) {
            _products.push_back(*id);
        }
    }
}

// Settings are wrapped as {"val": number}. A missing one reads as 0, which callers must allow for,
// as SpeedUpPrice does before dividing.
int FairRules::Setting(const char* key) const
{
    const Json* wrapped = ObjectField(_fair, key);
    return wrapped != nullptr ? static_cast<int>(IntegerField(*wrapped, "val").value_or(0)) : 0;
}

// The full crystal price shrinks with the time left and is rounded up. For a full price of 10, a
// trip of 3600 seconds and 900 left, 2.5 becomes 3. An airship that is back, or a trip without a
// length, costs 0.
std::int64_t FairRules::SpeedUpPrice(const Json& self) const
{
    const std::int64_t total = Setting("delivery_tm");
    const std::int64_t left = IntegerField(self, "gtm").value_or(0) - _clock();
    if (total <= 0 || left <= 0) {
        return 0;
    }
    return static_cast<std::int64_t>(
        std::ceil(static_cast<double>(left) / static_cast<double>(total) * Setting("force_money2")));
}

// Builds the room without storing it; Enter does that. A "gtm" of 0 means the airship is home, and
// "r" 0 that the prize is still to be taken.
Json FairRules::NewRoom(const Json& record, std::int64_t windowId, std::int64_t endTime) const
{
    const std::string roomId = "dev_fair_" + std::to_string(windowId);
    const Json& info = record.value("info", Json::object());
    Json self = {{"info", {{"uid", FairUid(record)}, {"fn", TextField(info, "fn")}, {"ln", TextField(info, "ln")}}},
        {"scr", 0}, {"r", 0}, {"gtm", 0}, {"g", Json::object()}, {"pb_s", 0}, {"pb_s_max", FairThreshold},
        {"pb_rwrd", FairItem(_coins, FairThresholdCoins)}};
    // The rival starts 45 points ahead. PushRivalScore later finds this entry as the first one
    // that is not the player's.
    Json rival = {{"info", {{"uid", "-7"}, {"fn", "Rosa"}}}, {"scr", 45}, {"r", 0}, {"gtm", 0}};
    Json orders = Json::object();
    // Score and coins grow with the order's number: order 3 gives 6 points and 12 coins for each
    // unit sent.
    for (std::size_t i = 0; i < _products.size(); ++i) {
        const int units = static_cast<int>(i) + 1;
        orders[std::to_string(units)] = Json{{"o", _products[i]}, {"s", FairOrderScore * units},
            {"rits", Json::array({FairItem(_coins, FairCoinsPerUnit * units)})}};
    }
    // "c" is what the airship holds now, "nc" what it would hold after the next purchase and "np"
    // that purchase's price. AddCapacity moves all three on together.
    const int capacity = Setting("capacity");
    return Json{{"id", roomId}, {"c", capacity}, {"nc", capacity + Setting("buy_cnt")},
        {"np", FairItem(_crystals, Setting("buy_money2"))}, {"tm", endTime},
        {"ch", FairChannel(roomId)},
        {"data", {{"plrs", FairRoomSize}, {"users", {{"1", std::move(self)}, {"2", std::move(rival)}}}}},
        {"orders", std::move(orders)}};
}

// Adds up the prize by item id, then raises each sum by the airship skin's bonus if that skin is
// still active. Without an active skin the summed prize is returned as it is.
Json FairRules::WithSkinBonus(const Json& record, const Json& prize) const
{
    Json merged = Json::array();
    // Summing comes before the bonus because the bonus rounds down. Two entries of 3 coins at 50
    // percent give 9 together, but would give 4 each if rounded apart.
    for (const Json& entry : prize) {
        const auto same = std::find_if(merged.begin(), merged.end(), [&entry](const Json& kept) { return kept["id"] == entry["id"]; });
        if (same == merged.end()) {
            merged.push_back(entry);
        } else {
            (*same)["cnt"] = IntegerField(*same, "cnt").value_or(0) + IntegerField(entry, "cnt").value_or(0);
        }
    }
    const Json* owned = ObjectField(record, "skins");
    const Json* skin = owned != nullptr ? ObjectField(*owned, "airship") : nullptr;
    const Json* skins = ObjectField(_items, "skins");
    const Json* item = skin != nullptr && skins != nullptr && IntegerField(*skin, "tm").value_or(0) > _clock()
        ? ObjectField(*skins, std::to_string(IntegerField(*skin, "item").value_or(0)))
        : nullptr;
    if (item == nullptr) {
        return merged;
    }
    for (Json& entry : merged) {
        // Several buffs for one item add up before they are applied: 10 and 15 percent make 25,
        // not one on top of the other.
        float percent = 0;
        for (const Json& buff : ArrayField(*item, "data")) {
            if (TextField(buff, "type") == "item" && IntegerField(buff, "item") == IntegerField(entry, "id")) {
                percent += static_cast<float>(IntegerField(buff, "prc").value_or(0));
            }
        }
        // In single precision, as the client counts the bonus it shows.
        entry["cnt"] = static_cast<std::int64_t>(std::floor((percent / 100.0f + 1.0f) * static_cast<float>(IntegerField(entry, "cnt").value_or(0))));
    }
    return merged;
}

// The room is taken by value, so the caller decides how much of it to send and later changes to
// the record do not reach the answer.
Json FairRules::Answer(const Json& record, Json room)
{
    Json answer = RecordLookups::ChangedSections(record, {"items"});
    RecordLookups::ChangedUser(answer, record)["fair2"] = std::move(room);
    return answer;
}

Json FairRules::Enter(Json& record, const Json& request) const
{
    const std::int64_t windowId = IntegerField(request, "tid").value_or(0);
    const std::int64_t now = _clock();
    for (const Json& window : ArrayField(record, "fair2_times")) {
        // Id 0 is what a missing field reads as, so it must never match; otherwise a request
        // without "tid" could join a window without "id".
        if (IntegerField(window, "id").value_or(0) != windowId || windowId == 0) {
            continue;
        }
        const std::int64_t end = IntegerField(window, "etime").value_or(0);
        if (IntegerField(window, "stime").value_or(0) > now || end <= now) {
            return ErrorAnswer("fair2init: the fair window is not running");
        }
        const std::string roomId = "dev_fair_" + std::to_string(windowId);
        Json* joined = FairRoomOf(record);
        // Entering the same window again keeps the room with its score, orders and capacity. A
        // room of another window is replaced.
        if (joined == nullptr || TextField(*joined, "id") != roomId) {
            record["fair2"] = NewRoom(record, windowId, end);
        } else if (!joined->contains("ch")) {
            (*joined)["ch"] = FairChannel(roomId);
        }
        // Entering sends the whole room, since the client needs the orders and the other player
        // too; later commands send only parts.
        return Answer(record, record["fair2"]);
    }
    return ErrorAnswer("fair2init: no such fair window");
}

Json FairRules::Send(Json& record, const Json& request) const
{
    std::string error;
    std::optional<FairCall> call = RunningFair(record, _clock(), error);
    if (!call) {
        return ErrorAnswer("fair2goodssend: " + error);
    }
    // The airship must be home, so a second send has to wait until "gtm" has passed or a speed-up
    // has set it to 0.
    if (IntegerField(*call->Self, "gtm").value_or(0) > _clock()) {
        return ErrorAnswer("fair2goodssend: the airship is still away");
    }
    const Json& goods = ArrayField(request, "goods");
    Json paid = Json::array();
    Json prize = Json::array();
    std::int64_t units = 0;
    std::int64_t score = 0;
    // This loop only collects what the load costs and brings. Nothing is written yet, so a bad
    // entry late in the list still refuses the whole send without a trace.
    for (const Json& entry : goods) {
        const std::int64_t count = IntegerField(entry, "cnt").value_or(0);
        const Json* order = FairOrderOf(*call->Room, IntegerField(entry, "id").value_or(0));
        if (order == nullptr || count < 1) {
            return ErrorAnswer("fair2goodssend: an entry names no order or no units");
        }
        units += count;
        score += IntegerField(*order, "s").value_or(0) * count;
        // For 4 units of an order worth 6 points and 12 coins a unit, this adds 24 to the score, 4
        // units of the product to the cost and 48 coins to the prize.
        paid.push_back(FairItem(IntegerField(*order, "o").value_or(0), count));
        for (const Json& unitPrize : ArrayField(*order, "rits")) {
            prize.push_back(FairItem(IntegerField(unitPrize, "id").value_or(0), IntegerField(unitPrize, "cnt").value_or(0) * count));
        }
    }
    // Capacity limits the sum of units over all orders, not each order alone.
    if (units > IntegerField(*call->Room, "c").value_or(0)) {
        return ErrorAnswer("fair2goodssend: more than the airship holds");
    }
    if (!HeldItems::HoldsAll(record, paid)) {
        return ErrorAnswer("fair2goodssend: the player lacks the goods");
    }
    // Each accepted entry has at least one unit, so this happens just for an empty list. It must
    // return before "gtm" is set, or an empty airship would leave.
    if (units == 0) {
        // Nothing loaded: the airship stays.
        return Answer(record, FairSelfPart(*call->Room, call->Slot, *call->Self));
    }
    HeldItems::AddAll(record, paid, -1);
    HeldItems::AddAll(record, WithSkinBonus(record, prize), 1);
    Json& self = *call->Self;
    for (const Json& entry : goods) {
        // Units sent are totalled per order over all sends. Indexing creates a missing order's
        // entry as null, which the next step counts as 0.
        Json& sent = self["g"][std::to_string(IntegerField(entry, "id").value_or(0))];
        sent = (sent.is_number_integer() ? sent.get<std::int64_t>() : 0) + IntegerField(entry, "cnt").value_or(0);
    }
    self["scr"] = IntegerField(self, "scr").value_or(0) + score;
    self["gtm"] = _clock() + Setting("delivery_tm");
    // The threshold reward is given at most once a send; progress beyond the target carries over.
    const std::int64_t progress = IntegerField(self, "pb_s").value_or(0) + score;
    const std::int64_t target = IntegerField(self, "pb_s_max").value_or(0);
    const Json* reward = ObjectField(self, "pb_rwrd");
    // With 90 points of progress, a target of 100 and a send worth 24, the reward is given and 14
    // points stay. Without a reward entry the progress simply keeps growing.
    const bool reached = target > 0 && progress >= target && reward != nullptr;
    if (reached) {
        HeldItems::Add(record, IntegerField(*reward, "id").value_or(0), IntegerField(*reward, "cnt").value_or(0));
    }
    self["pb_s"] = reached ? progress - target : progress;
    Json answer = Answer(record, FairSelfPart(*call->Room, call->Slot, self));
    // Runs after the answer is built, so the rival's gain reaches the client through the channel
    // and not in this answer.
    PushRivalScore(*call->Room, call->Slot, score);
    return answer;
}

// Gives the first other player the same score the player just earned, so the gap between them
// stays as it was. The score is stored as well, and TakePrize ranks by it. Without a publisher or
// a channel name nothing changes.
void FairRules::PushRivalScore(Json& room, const std::string& selfSlot, std::int64_t score) const
{
    const Json* channel = ObjectField(room, "ch");
    const std::string name = channel != nullptr ? TextField(*channel, "name") : "";
    Json* users = room.contains("data") && room["data"].contains("users") ? &room["data"]["users"] : nullptr;
    if (!_publisher || name.empty() || users == nullptr || !users->is_object()) {
        return;
    }
    // The return at the end of the body stops after one rival; further players in the room keep
    // their scores.
    for (auto& [slot, player] : users->items()) {
        if (slot == selfSlot || !player.is_object()) {
            continue;
        }
        player["scr"] = IntegerField(player, "scr").value_or(0) + score;
        const Json change{{"global", {{"fair2", {{"id", TextField(room, "id")},
                                                 {"data", {{"users", {{slot, {{"scr", player["scr"]}}}}}}}}}}}};
        _publisher(name, Dump(change));
        return;
    }
}

Json FairRules::SpeedUp(Json& record, const Json& request) const
{
    std::string error;
    std::optional<FairCall> call = RunningFair(record, _clock(), error);
    if (!call) {
        return ErrorAnswer("fair2speedup: " + error);
    }
    const bool ticket = IntegerField(request, "ticket").value_or(0) == 1;
    const bool free = IntegerField(request, "tp").value_or(0) == 1;
    const std::int64_t paid = IntegerField(request, "c").value_or(0);
    if (static_cast<int>(ticket) + static_cast<int>(free) + static_cast<int>(paid > 0) != 1) {
        return ErrorAnswer("fair2speedup: pay with exactly one of \"ticket\", \"tp\" and \"c\"");
    }
    const std::int64_t price = SpeedUpPrice(*call->Self);
    // The free way is open only when the price has dropped to 0, for example once the airship is
    // back.
    if (free && price >= 1) {
        return ErrorAnswer("fair2speedup: the airship's return is not free");
    }
    if (!free && IntegerField(*call->Self, "gtm").value_or(0) <= _clock()) {
        return ErrorAnswer("fair2speedup: the airship is back");
    }
    // A ticket id of 0 means the catalogue has no such item, so it cannot be used to pay.
    if (ticket && (_ticket == 0 || HeldItems::Count(record, _ticket) < 1)) {
        return ErrorAnswer("fair2speedup: the player has no fair ticket");
    }
    // The client prices a moment earlier than this, so paying more than the price now is fine.
    if (paid > 0 && (paid < price || HeldItems::Count(record, _crystals) < paid)) {
        return ErrorAnswer("fair2speedup underpaid");
    }
    if (ticket) {
        HeldItems::Add(record, _ticket, -1);
    }
    HeldItems::Add(record, _crystals, -paid);
    (*call->Self)["gtm"] = 0;
    return Answer(record, FairSelfPart(*call->Room, call->Slot, *call->Self));
}

// Extends an answer the caller has already built. When no fair is running it leaves record and
// answer alone and reports no error.
void FairRules::AdvertSpeedUp(Json& record, Json& answer) const
{
    std::string error;
    const std::optional<FairCall> call = RunningFair(record, _clock(), error);
    if (!call) {
        return;
    }
    (*call->Self)["gtm"] = 0;
    RecordLookups::ChangedUser(answer, record)["fair2"] = FairSelfPart(*call->Room, call->Slot, *call->Self);
}

// With a starting capacity of 20 and steps of 5, the first purchase needs "k" 5 and the second "k"
// 10.
Json FairRules::AddCapacity(Json& record, const Json& request) const
{
    std::string error;
    std::optional<FairCall> call = RunningFair(record, _clock(), error);
    if (!call) {
        return ErrorAnswer("fair2addcpct: " + error);
    }
    Json& room = *call->Room;
    const std::int64_t next = IntegerField(room, "nc").value_or(0);
    // "k" is the total added on top of the starting capacity. Since "nc" moves on with each
    // purchase, a repeated request no longer matches and is not charged twice.
    if (next < 1 || IntegerField(request, "k").value_or(0) != next - Setting("capacity")) {
        return ErrorAnswer("fair2addcpct: \"k\" is not the next capacity");
    }
    const Json* price = ObjectField(room, "np");
    // The price is copied before "np" is overwritten, because the next price is worked out from
    // it. A room without "np" charges 0 crystals.
    const Json cost = Json::array({price != nullptr ? *price : FairItem(_crystals, 0)});
    if (!HeldItems::HoldsAll(record, cost)) {
        return ErrorAnswer("fair2addcpct: the player cannot pay the capacity");
    }
    HeldItems::AddAll(record, cost, -1);
    room["c"] = next;
    room["nc"] = next + Setting("buy_cnt");
    room["np"] = FairItem(IntegerField(cost[0], "id").value_or(_crystals),
        IntegerField(cost[0], "cnt").value_or(0) + Setting("incprice"));
    return Answer(record, Json{{"id", TextField(room, "id")}, {"c", room["c"]}, {"nc", room["nc"]}, {"np", room["np"]}});
}

// Looks the room up itself instead of through RunningFair, which refuses a fair that is over.
Json FairRules::TakePrize(Json& record, const Json&) const
{
    Json* room = FairRoomOf(record);
    std::string slot;
    Json* self = room != nullptr ? FairSelfOf(*room, FairUid(record), slot) : nullptr;
    if (self == nullptr) {
        return ErrorAnswer("fair2rwrd: the player has no place in a fair");
    }
    if (IntegerField(*room, "tm").value_or(0) > _clock()) {
        return ErrorAnswer("fair2rwrd: the fair is still running");
    }
    if (IntegerField(*self, "r").value_or(0) > 0) {
        return ErrorAnswer("fair2rwrd: the prize was taken");
    }
    const std::int64_t score = IntegerField(*self, "scr").value_or(0);
    std::size_t place = 0;
    for (const auto& [key, entry] : (*room)["data"]["users"].items()) {
        // The place is the number of others with a strictly higher score, so equal scores share
        // the better place. One player ahead gives place 1 and 6 crystals; three ahead give the
        // coins.
        place += key != slot && IntegerField(entry, "scr").value_or(0) > score ? 1 : 0;
    }
    const Json prize = Json::array({place < std::size(FairPlaceCrystals)
            ? FairItem(_crystals, FairPlaceCrystals[place])
            : FairItem(_coins, FairOtherPlaceCoins)});
    HeldItems::AddAll(record, prize, 1);
    (*self)["r"] = 1;
    Json answer = Answer(record, FairSelfPart(*room, slot, *self));
    // The prize is also listed as a drop to be shown, besides being part of the changed items.
    answer["drop"] = Json::array({Json{{"action", "fair2rwrd"}, {"drop", prize}, {"show", true}}});
    return answer;
}

// Only works once TakePrize has marked the player's entry, and only once per room, because "clr"
// stays in it until Enter builds a new one.
Json FairRules::ClearStore(Json& record, const Json& request) const
{
    Json* room = FairRoomOf(record);
    std::string slot;
    Json* self = room != nullptr ? FairSelfOf(*room, FairUid(record), slot) : nullptr;
    if (self == nullptr || IntegerField(*self, "r").value_or(0) < 1) {
        return ErrorAnswer("fair2clrstore: the prize has not been taken");
    }
    if (IntegerField(request, "clear_type").value_or(0) < 1) {
        return ErrorAnswer("fair2clrstore: no clear type");
    }
    if (room->contains("clr")) {
        return ErrorAnswer("fair2clrstore: the store was cleared");
    }
    (*room)["clr"] = IntegerField(request, "clear_type").value_or(0);
    return Answer(record, Json{{"id", TextField(*room, "id")}});
}

} // namespace devserver
