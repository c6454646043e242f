/*
 * Moves buffs between three places: the held counts in "items", the "store" list and the "active"
 * list of the record's "buff" section. PutToStore takes one from the counts into the store,
 * Activate takes it from the store and starts its time, and the Trash methods drop one from a
 * single place. Each command starts from BuffsOf, a copy without expired buffs, and ends in
 * Accept, which writes that copy back and builds the answer. Item counts have to be changed before
 * Accept, since the answer carries them.
 */
#include "tools/devserver/BuffRules.h"

#include <algorithm>
#include <cstdlib>
#include <string>
#include <utility>

namespace devserver {

namespace {

std::int64_t HeldBuffCount(const Json& record, std::int64_t itemId)
{
    const auto items = record.find("items");
    if (items == record.end() || !items->is_object()) {
        return 0;
    }
    const auto found = items->find(std::to_string(itemId));
    return found != items->end() && found->is_number_integer() ? found->get<std::int64_t>() : 0;
}

// Sets no lower limit, so callers that take something check the held count first. It serves
// crystals as well as buffs.
void ChangeHeld(Json& record, std::int64_t itemId, std::int64_t change)
{
    Json& items = record["items"];
    if (!items.is_object()) {
        items = Json::object();
    }
    items[std::to_string(itemId)] = HeldBuffCount(record, itemId) + change;
}

// Replaces a missing or non-list value by an empty list and returns a reference into `buffs`, so
// changes through it land there.
Json& ListOf(Json& buffs, const char* key)
{
    if (!buffs[key].is_array()) {
        buffs[key] = Json::array();
    }
    return buffs[key];
}

std::int64_t RequestedId(const Json& request) { return IntegerField(request, "id").value_or(0); }

} // namespace

// Doubles as the test whether an item is a buff at all: null means it is not. The pointer leads
// into the catalogue, so it stays valid when the record is replaced.
const Json* BuffRules::Buff(std::int64_t itemId) const
{
    const auto buffs = _catalogue.Items.find("buffs");
    if (buffs == _catalogue.Items.end() || !buffs->is_object()) {
        return nullptr;
    }
    const auto found = buffs->find(std::to_string(itemId));
    return found != buffs->end() && found->is_object() ? &*found : nullptr;
}

// Finds the currency by its "#id" in the catalogue. 0 means it was not found, and PayForPlace then
// refuses.
std::int64_t BuffRules::CrystalsId() const
{
    const auto items = _catalogue.Items.find("items");
    if (items != _catalogue.Items.end() && items->is_object()) {
        for (const auto& [id, item] : items->items()) {
            if (item.is_object() && TextField(item, "#id") == "Money2") {
                return IntegerField(item, "id").value_or(0);
            }
        }
    }
    return 0;
}

// A missing setting reads as 0; for a slot count this means that every place has to be paid for.
int BuffRules::Setting(std::string_view key) const
{
    return static_cast<int>(IntegerField(_catalogue.Settings, key).value_or(0));
}

// Places past the table cost what its last place costs; a gap takes the price of the place below it.
std::int64_t BuffRules::PlacePrice(std::string_view table, std::size_t place, bool& known) const
{
    known = false;
    const auto prices = _catalogue.Settings.find(std::string(table));
    if (prices == _catalogue.Settings.end() || !prices->is_object()) {
        return 0;
    }
    // Keeps the largest key that is not above `place`, compared as a number because the keys are
    // text. With prices 10 at "1" and 30 at "3", place 2 costs 10 and place 5 costs 30. Keys that
    // are not numbers read as 0 and are passed over. `known` tells a price of 0 from no price.
    std::int64_t bestKey = 0;
    std::int64_t price = 0;
    for (const auto& [key, value] : prices->items()) {
        const std::int64_t number = std::atoll(key.c_str());
        if (value.is_number_integer() && number >= 1 && number <= static_cast<std::int64_t>(place) && number > bestKey) {
            bestKey = number;
            price = value.get<std::int64_t>();
        }
    }
    known = bestKey > 0;
    return price;
}

bool BuffRules::PayForPlace(Json& record, std::string_view table, std::size_t place) const
{
    bool known = false;
    const std::int64_t price = PlacePrice(table, place, known);
    const std::int64_t crystals = CrystalsId();
    if (!known || crystals == 0 || HeldBuffCount(record, crystals) < price) {
        return false;
    }
    ChangeHeld(record, crystals, -price);
    return true;
}

// Leaves the record alone: expired buffs disappear from the copy, and from the record only once a
// command passes the copy to Accept. A buff is expired when the clock reaches its "tm".
Json BuffRules::BuffsOf(const Json& record) const
{
    Json buffs = record.contains("buff") && record["buff"].is_object() ? record["buff"] : Json::object();
    Json& active = ListOf(buffs, "active");
    const std::int64_t now = _clock();
    active.erase(std::remove_if(active.begin(), active.end(),
                     [now](const Json& running) { return IntegerField(running, "tm").value_or(0) <= now; }),
        active.end());
    // Called only for its effect, so that every caller finds both lists present.
    ListOf(buffs, "store");
    return buffs;
}

Json BuffRules::Accept(Json& record, Json buffs)
{
    // Copied here because `buffs` is moved into the answer below.
    record["buff"] = buffs;
    const std::string uid = TextField(record.value("info", Json::object()), "uid");
    Json user = {{"info", {{"uid", uid}}}, {"items", record.value("items", Json::object())}, {"buff", std::move(buffs)}};
    Json users = Json::object();
    users[uid] = std::move(user);
    return Json{{"users", std::move(users)}};
}

Json BuffRules::PutToStore(Json& record, const Json& request) const
{
    const std::int64_t id = RequestedId(request);
    if (Buff(id) == nullptr || HeldBuffCount(record, id) < 1) {
        return ErrorAnswer("the player holds no such buff");
    }
    // Payment and count are changed on a copy, which replaces the record only when the whole
    // command has succeeded.
    Json changed = record;
    Json buffs = BuffsOf(changed);
    Json& store = ListOf(buffs, "store");
    // "n" counts from 1, so 1 is the first entry. It overwrites an existing place, so the store
    // does not grow and no place is paid for; without "n" the buff is appended.
    if (const auto place = IntegerField(request, "n")) {
        if (*place < 1 || *place > static_cast<std::int64_t>(store.size())) {
            return ErrorAnswer("no such store place");
        }
        store[static_cast<std::size_t>(*place - 1)] = id;
    } else {
        // With 2 slots and 2 stored buffs the next one is place 3, and its price is taken. With 1
        // stored buff the place is free.
        const bool full = static_cast<int>(store.size()) >= Setting("buff_store_slots");
        if (full && !PayForPlace(changed, "buff_store_price", store.size() + 1)) {
            return ErrorAnswer("the store is full and the player cannot pay for a place");
        }
        store.push_back(id);
    }
    ChangeHeld(changed, id, -1);
    record = std::move(changed);
    return Accept(record, std::move(buffs));
}

Json BuffRules::Activate(Json& record, const Json& request) const
{
    const std::int64_t id = RequestedId(request);
    const Json* buff = Buff(id);
    Json changed = record;
    Json buffs = BuffsOf(changed);
    Json& store = ListOf(buffs, "store");
    const auto stored = std::find(store.begin(), store.end(), Json(id));
    if (buff == nullptr || stored == store.end()) {
        return ErrorAnswer("the buff is not in the store");
    }
    // BuffsOf has already made both lists, so this call adds nothing to `buffs`, and `store` and
    // `stored` remain valid.
    Json& active = ListOf(buffs, "active");
    const std::string type = TextField(*buff, "buff_type");
    const auto sameType = std::find_if(active.begin(), active.end(), [this, &type](const Json& running) {
        const Json* item = Buff(IntegerField(running, "id").value_or(0));
        return item != nullptr && TextField(*item, "buff_type") == type;
    });
    const bool full = static_cast<int>(active.size()) >= Setting("buff_active_slots");
    if (full && !PayForPlace(changed, "buff_active_price", active.size() + 1)) {
        return ErrorAnswer("no active slot is free and the player cannot pay for one");
    }
    // Removes one entry, even if the same buff is stored several times. The held count stays as it
    // is, because PutToStore lowered it already.
    store.erase(stored);
    const Json running = {{"id", id}, {"cnt", 1}, {"tm", _clock() + IntegerField(*buff, "tm").value_or(0)}};
    // A running buff of the same type is replaced, not extended. At clock 1000, a buff with "tm"
    // 600 runs until 1600, whatever time the old one had left.
    if (sameType != active.end()) {
        *sameType = running;
    } else {
        active.push_back(running);
    }
    record = std::move(changed);
    return Accept(record, std::move(buffs));
}

// The requested buff itself has to be running; another buff of the same type does not count.
// Expired entries are filtered out by BuffsOf, so they do not count either.
bool BuffRules::IsActiveOfType(const Json& record, const Json& request, std::string_view type) const
{
    const std::int64_t id = RequestedId(request);
    const Json* buff = Buff(id);
    if (buff == nullptr || TextField(*buff, "buff_type") != type) {
        return false;
    }
    Json buffs = BuffsOf(record);
    const Json& active = ListOf(buffs, "active");
    return std::any_of(active.begin(), active.end(),
        [id](const Json& running) { return IntegerField(running, "id").value_or(0) == id; });
}

Json BuffRules::TrashHeld(Json& record, const Json& request) const
{
    const std::int64_t id = RequestedId(request);
    if (Buff(id) == nullptr || HeldBuffCount(record, id) < 1) {
        return ErrorAnswer("the player holds no such buff");
    }
    // Works on the record directly, without a copy, because both refusals lie above.
    ChangeHeld(record, id, -1);
    return Accept(record, BuffsOf(record));
}

// Removes the first matching entry only and gives nothing back to "items".
Json BuffRules::TrashStored(Json& record, const Json& request) const
{
    Json buffs = BuffsOf(record);
    Json& store = ListOf(buffs, "store");
    const auto stored = std::find(store.begin(), store.end(), Json(RequestedId(request)));
    if (stored == store.end()) {
        return ErrorAnswer("the buff is not in the store");
    }
    store.erase(stored);
    return Accept(record, std::move(buffs));
}

// Ends the buff early by dropping its entry; neither the store nor the counts get it back.
Json BuffRules::TrashActive(Json& record, const Json& request) const
{
    Json buffs = BuffsOf(record);
    Json& active = ListOf(buffs, "active");
    const std::int64_t id = RequestedId(request);
    const auto running = std::find_if(
        active.begin(), active.end(), [id](const Json& entry) { return IntegerField(entry, "id").value_or(0) == id; });
    if (running == active.end()) {
        return ErrorAnswer("no such buff runs");
    }
    active.erase(running);
    return Accept(record, std::move(buffs));
}

} // namespace devserver
