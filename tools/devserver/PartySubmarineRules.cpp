/*
 * Runs the submarine game of a party: starting and ending a run, upgrading its parts and handing
 * out free fuel. The commands share the offer's "submarine" section. MapStart takes fuel and sets
 * "started", MapEnd requires that mark and removes it, and whatever the party storage cannot hold
 * goes into the section's store, which must be emptied before the next MapStart. Party lookup and
 * the basic answer come from PartyRules; the members it strips, or that are not kept in the
 * record, are added to the answer afterwards through AnsweredSection.
 */
#include "tools/devserver/PartySubmarineRules.h"

#include "tools/devserver/HeldItems.h"
#include "tools/devserver/PartyRules.h"
#include "tools/devserver/RecordLookups.h"

#include <algorithm>
#include <charconv>
#include <optional>
#include <string>
#include <vector>

namespace devserver {

namespace {

// Returns a reference into the offer and puts an empty object there when the member is missing or
// of another kind, so callers can write members straight away.
Json& SubmarineSection(Json& offer)
{
    Json& section = offer["submarine"];
    if (!section.is_object()) {
        section = Json::object();
    }
    return section;
}

// The offer's "submarine" section inside an answer.
Json& AnsweredSection(Json& answer, const Json& record, const Json& offer)
{
    // Indexing creates the missing levels, so this can be written to directly. It is used after
    // SubmarineAnswer, whose copy of the offer would otherwise overwrite what was added.
    return RecordLookups::ChangedUser(answer, record)["story_actions"][std::to_string(
        IntegerField(offer, "id").value_or(0))]["submarine"];
}

// "1:2:3" as [1, 2, 3]; pieces that are not numbers are left out.
Json IdList(const std::string& text)
{
    Json ids = Json::array();
    std::size_t from = 0;
    // For "1:2:3" the pieces start at 0, 2 and 4; after the last one from is 6, past the size of
    // 5, and the loop ends. A trailing colon gives one empty piece, which stoll rejects by
    // throwing and the catch drops.
    while (from <= text.size() && !text.empty()) {
        const std::size_t to = std::min(text.find(':', from), text.size());
        try {
            ids.push_back(std::stoll(text.substr(from, to - from)));
        } catch (const std::exception&) {
        }
        from = to + 1;
    }
    return ids;
}

const Json& ObjectOr(const Json* value)
{
    // A static object, so that the returned reference stays valid while a caller loops over it. It
    // lets loops run zero times on a missing object without a separate null check.
    static const Json empty = Json::object();
    return value != nullptr ? *value : empty;
}

// An item id written as a key.
std::optional<std::int64_t> ItemKey(const std::string& key)
{
    std::int64_t id = 0;
    const auto [end, error] = std::from_chars(key.data(), key.data() + key.size(), id);
    // The whole key must be used up: "12" gives 12, while "12x" and an empty key give none.
    return error == std::errc() && end == key.data() + key.size() && !key.empty() ? std::optional(id) : std::nullopt;
}

bool StoreHoldsItems(const Json& section)
{
    const Json* store = ObjectField(section, "store");
    const Json* items = store != nullptr ? ObjectField(*store, "items") : nullptr;
    if (items == nullptr) {
        return false;
    }
    // Entries with a count of 0 do not make the store full, so only a real remainder blocks the
    // next run.
    return std::any_of(items->begin(), items->end(),
        [](const Json& count) { return count.is_number_integer() && count.get<std::int64_t>() >= 1; });
}

} // namespace

// As the party rules find it by "aid".
Json* PartySubmarineRules::SubmarineParty(Json& record, const Json& request)
{
    const auto id = IntegerField(request, "id");
    // Submarine requests name the party under "id", while PartyOffer reads "aid", so the number is
    // passed on under that name.
    return id ? PartyRules::PartyOffer(record, Json{{"aid", *id}}) : nullptr;
}

Json PartySubmarineRules::SubmarineAnswer(const Json& record, const Json& offer)
{
    // Uses the offer's own "id" as the key, so no request is needed to build the answer.
    return PartyRules::PartyAnswer(record, Json{{"aid", IntegerField(offer, "id").value_or(0)}}, offer);
}

std::int64_t PartySubmarineRules::FuelItem() const
{
    const Json* fuel = ObjectField(_catalogue.Settings, "fuel_item");
    const Json* data = fuel != nullptr ? ObjectField(*fuel, "data") : nullptr;
    // The fuel is the item of the first entry in the setting's "data"; further entries are not
    // read. Without the setting the result is 0.
    return data != nullptr && !data->empty() ? IntegerField(data->begin().value(), "item").value_or(0) : 0;
}

const Json* PartySubmarineRules::MapById(std::int64_t mapId) const
{
    if (!_catalogue.Maps.is_object()) {
        return nullptr;
    }
    // The map's own "id" member is compared, not its key in the catalogue, hence the walk over all
    // maps.
    for (const auto& [key, map] : _catalogue.Maps.items()) {
        if (IntegerField(map, "id") == mapId) {
            return &map;
        }
    }
    return nullptr;
}

// An item counts as a party good when its catalogue type is listed in the party settings. Only
// such goods use up the party storage; an item missing from the catalogue is not one.
bool PartySubmarineRules::IsPartyGood(std::int64_t itemId) const
{
    const Json* item = RecordLookups::ItemById(_catalogue.Items, itemId);
    const Json* types = ObjectField(_catalogue.Party, "store_item_types");
    const Json* data = types != nullptr ? ObjectField(*types, "data") : nullptr;
    if (item == nullptr || data == nullptr) {
        return false;
    }
    const std::string type = TextField(*item, "type");
    return std::any_of(data->begin(), data->end(), [&type](const Json& entry) { return TextField(entry, "val") == type; });
}

std::int64_t PartySubmarineRules::StorageRoom(const Json& record, const Json& offer) const
{
    const std::string level = std::to_string(IntegerField(offer, "store_level").value_or(1));
    const Json* row = ObjectField(_catalogue.StorageLevels, level);
    std::int64_t room = row != nullptr ? IntegerField(*row, "capacity").value_or(0) : 0;
    const Json* held = ObjectField(record, "items");
    for (const auto& [id, count] : ObjectOr(held).items()) {
        const auto itemId = ItemKey(id);
        if (count.is_number_integer() && itemId && IsPartyGood(*itemId)) {
            room -= count.get<std::int64_t>();
        }
    }
    // Holdings can exceed the capacity: with a capacity of 50 and 20 + 35 goods held the sum is
    // -5, and 0 is returned so that callers can use the room as an upper bound.
    return std::max<std::int64_t>(0, room);
}

Json PartySubmarineRules::MapStart(Json& record, const Json& request) const
{
    Json* offer = SubmarineParty(record, request);
    if (offer == nullptr) {
        return ErrorAnswer("party_submarine_map_start: no party offer");
    }
    Json& section = SubmarineSection(*offer);
    const auto mapId = IntegerField(request, "map_id");
    const Json* map = mapId ? MapById(*mapId) : nullptr;
    const std::int64_t fuel = map != nullptr ? IntegerField(*map, "fuel").value_or(0) : 0;
    // The first start fixes the map for this party: without a stored "map_id" the comparison is
    // made with the requested id itself and passes, later it must match the stored one. The null
    // test comes first, because mapId may be empty when map is null.
    if (map == nullptr || IntegerField(section, "map_id").value_or(*mapId) != *mapId) {
        return ErrorAnswer("party_submarine_map_start: not the party's map");
    }
    // Both conditions are checked before the fuel is taken. A map without a "fuel" number costs 0
    // and passes the first test.
    if (HeldItems::Count(record, FuelItem()) < fuel || StoreHoldsItems(section)) {
        return ErrorAnswer("party_submarine_map_start: too little fuel, or the store holds items");
    }
    HeldItems::Add(record, FuelItem(), -fuel);
    section["map_id"] = *mapId;
    section["started"] = true;
    Json ingredientStart = Json::array();
    Json ingredientCycle = Json::array();
    const Json* probability = ObjectField(_catalogue.Settings, "probability");
    const Json* weights = probability != nullptr ? ObjectField(*probability, "data") : nullptr;
    // The first entry that names an item becomes the start list and the others the cycle. Items 7,
    // 8 and 9 give start [7] and cycle [8, 9].
    for (const Json& entry : ObjectOr(weights)) {
        if (const auto item = IntegerField(entry, "item")) {
            (ingredientStart.empty() ? ingredientStart : ingredientCycle).push_back(*item);
        }
    }
    // Built after the fuel is taken, so it shows the new count. The "maps" are put into the answer
    // alone and are not stored in the record.
    Json answer = SubmarineAnswer(record, *offer);
    AnsweredSection(answer, record, *offer)["maps"] = Json{{"start", IdList(TextField(*map, "seq"))},
        {"cycle", IdList(TextField(*map, "patterns"))}, {"bottom", IdList(TextField(*map, "bottom_patterns"))},
        {"ingredient_start", ingredientStart}, {"ingredient_cycle", ingredientCycle}};
    return answer;
}

Json PartySubmarineRules::MapEnd(Json& record, const Json& request) const
{
    Json* offer = SubmarineParty(record, request);
    Json* section = offer != nullptr ? &SubmarineSection(*offer) : nullptr;
    const Json* items = ObjectField(request, "items");
    // A missing "items" is accepted and ends the run with nothing to pay, while one that is
    // present but no object is refused.
    if (section == nullptr || !BoolField(*section, "started") || (request.contains("items") && items == nullptr)) {
        return ErrorAnswer("party_submarine_map_end: no run was started, or \"items\" is not an object");
    }
    std::int64_t room = StorageRoom(record, *offer);
    Json additions = Json::object();
    // A first pass that only checks. Paying starts in the second loop, so a bad entry late in the
    // list cannot leave earlier ones already paid; that loop also relies on this one when it reads
    // the key and count without tests.
    for (const auto& [id, count] : ObjectOr(items).items()) {
        const auto itemId = ItemKey(id);
        const Json* catalogued = itemId ? RecordLookups::ItemById(_catalogue.Items, *itemId) : nullptr;
        if (catalogued == nullptr || !count.is_number_integer() || count.get<std::int64_t>() < 1) {
            return ErrorAnswer("party_submarine_map_end: \"items\" holds an unknown item or a count below 1");
        }
    }
    for (const auto& [id, count] : ObjectOr(items).items()) {
        const std::int64_t itemId = *ItemKey(id);
        std::int64_t paid = count.get<std::int64_t>();
        if (IsPartyGood(itemId)) {
            // The room is shared by all party goods of the run, in the order they are listed. With
            // room 5 and counts 3 and 4, the first is paid whole, the second gets 2, and its other
            // 2 go to the store. Other items skip this limit.
            paid = std::min(paid, room);
            room -= paid;
        }
        HeldItems::Add(record, itemId, paid);
        if (const std::int64_t rest = count.get<std::int64_t>() - paid; rest > 0) {
            additions[id] = rest;
        }
    }
    // Removing the mark makes a second end of the same run fail the check above, so a run pays
    // once.
    section->erase("started");
    // Creates the store even when nothing is left over; StoreHoldsItems reads such an empty one as
    // holding nothing.
    Json& held = (*section)["store"]["items"];
    if (!held.is_object()) {
        held = Json::object();
    }
    // The record adds up while the answer carries this run's part: with 2 stored and 3 left over,
    // the record holds 5 and the answer says 3.
    for (const auto& [id, rest] : additions.items()) {
        held[id] = held.value(id, std::int64_t{0}) + rest.get<std::int64_t>();
    }
    Json answer = SubmarineAnswer(record, *offer);
    if (!additions.empty()) {
        AnsweredSection(answer, record, *offer)["store"] = Json{{"items", additions}};
    }
    return answer;
}

Json PartySubmarineRules::Upgrade(Json& record, const Json& request) const
{
    Json* offer = SubmarineParty(record, request);
    const auto elementId = IntegerField(request, "p");
    const Json* element = nullptr;
    for (const Json& candidate : ObjectOr(_catalogue.Elements.is_object() ? &_catalogue.Elements : nullptr)) {
        if (elementId && IntegerField(candidate, "id") == *elementId) {
            element = &candidate;
        }
    }
    if (offer == nullptr || element == nullptr) {
        return ErrorAnswer("party_submarine_upgrade: no party offer, or no such element");
    }
    Json& section = SubmarineSection(*offer);
    const std::string key = std::to_string(*elementId);
    const Json* upgrades = ObjectField(section, "upgrd");
    // An element with no entry in "upgrd" stands at level 1, so its first upgrade looks up and
    // pays for the row "2".
    const std::int64_t next = (upgrades != nullptr ? IntegerField(*upgrades, key).value_or(1) : 1) + 1;
    const Json* levels = ObjectField(*element, "levels");
    const Json* level = levels != nullptr ? ObjectField(*levels, std::to_string(next)) : nullptr;
    if (level == nullptr) {
        return ErrorAnswer("party_submarine_upgrade: the element is at its top level");
    }
    Json price = Json::array();
    // The level keeps its price as an object, while HoldsAll and AddAll are given a list, so the
    // values are gathered into an array and the keys dropped. A level without "in_its" costs
    // nothing.
    if (const Json* inIts = ObjectField(*level, "in_its")) {
        for (const Json& entry : *inIts) {
            price.push_back(entry);
        }
    }
    if (!HeldItems::HoldsAll(record, price)) {
        return ErrorAnswer("party_submarine_upgrade: the player cannot pay the level");
    }
    HeldItems::AddAll(record, price, -1);
    section["upgrd"][key] = next;
    return SubmarineAnswer(record, *offer);
}

Json PartySubmarineRules::TakeFreeFuel(Json& record, const Json& request) const
{
    Json* offer = SubmarineParty(record, request);
    if (offer == nullptr) {
        return ErrorAnswer("party_submarine_free: no party offer");
    }
    Json& section = SubmarineSection(*offer);
    const std::int64_t now = _clock();
    // A party without a "free" time counts as due at once.
    if (IntegerField(section, "free").value_or(0) > now) {
        return ErrorAnswer("party_submarine_free: the free fuel is not due yet");
    }
    const std::int64_t count = IntegerField(section, "free_cnt").value_or(0);
    HeldItems::Add(record, FuelItem(), request.contains("adp_id") ? 2 * count : count);
    // The next time counts from now and not from the old due time, so periods that were missed do
    // not add up. A claim at 1000 makes the next one due at 15400.
    section["free"] = now + FREE_FUEL_PERIOD;
    return SubmarineAnswer(record, *offer);
}

} // namespace devserver
