/*
 * Runs the contracts of the buildings on a player's map: starting, collecting, cancelling,
 * speeding up and selling further slots. The commands share one path: FindBuilding copies the
 * building's saved entry, SlotOf picks a slot inside that copy where one is needed, the checks
 * refuse with an error answer, and Accept writes the copy back and builds the answer. Until Accept
 * runs, changes to slots exist only in the copy, so a refusal simply drops them; items are booked
 * in the record directly and therefore come after the checks. No timer runs here: a slot keeps the
 * moment its contract ends in "tm", and the commands compare that with the clock.
 */
#include "tools/devserver/ProductionRules.h"

#include "tools/devserver/HeldItems.h"
#include "tools/devserver/RecordLookups.h"
#include "tools/devserver/StoryEnergy.h"
#include "tools/devserver/TutorRules.h"

#include <algorithm>
#include <cmath>
#include <string_view>
#include <vector>

namespace devserver {

namespace {

// A speed-up ends the contract this many seconds ago, as the client does.
constexpr std::int64_t SpeedUpDelta = 2;
// The model id of the fish ponds, whose slots cost every item of their price.
constexpr std::string_view FISH_SLOTS = "FishSlots";

// A slot runs nothing while its "cid" is 0 or absent; a text names a dynamic contract.
bool IsFree(const Json& slot)
{
    const auto cid = slot.find("cid");
    // The text test comes before the number, since a dynamic contract's id is no number and would
    // read as 0, that is, as free.
    return cid == slot.end() || cid->is_null() || (!cid->is_string() && IntegerField(slot, "cid").value_or(0) == 0);
}

// The key of this entity's speed-up house in "suh": the entity id, as the client
// reads the section; none while the home farm holds no such house.
std::optional<std::string> SpeedUpHouseId(const Json& record, std::int64_t houseEntityId)
{
    // Area "1" is the home farm. A missing or wrongly shaped section becomes an empty list, so the
    // search below finds nothing instead of failing.
    const Json rows = record.contains("maps") && record["maps"].is_object() && record["maps"].contains("1")
            && record["maps"]["1"].is_object()
        ? record["maps"]["1"].value("map", Json::array())
        : Json::array();
    for (const Json& row : rows.is_array() ? rows : Json::array()) {
        // The second element of a row is its entity id, compared as a number.
        if (row.is_array() && row.size() > 1 && row[0].is_number_integer() && row[1] == Json(houseEntityId)) {
            return std::to_string(houseEntityId);
        }
    }
    return std::nullopt;
}

// Charges ready now: the capacity less one per charge time still to wait until full.
std::int64_t ReadyCharges(const Json& house, std::int64_t now)
{
    const std::int64_t capacity = IntegerField(house, "s").value_or(0);
    const std::int64_t chargeTime = IntegerField(house, "r").value_or(0);
    // "etm" is the moment the house is full again; once it has passed, the whole capacity is
    // ready.
    const std::int64_t untilFull = IntegerField(house, "etm").value_or(0) - now;
    if (untilFull <= 0) {
        return std::max<std::int64_t>(0, capacity);
    }
    // The wait is rounded up to whole charges: with a capacity of 5, 600 seconds a charge and 1500
    // seconds until full, 3 are missing and 2 are ready. Without a positive charge time the answer
    // is 0, which also avoids dividing by zero.
    return chargeTime > 0 ? std::clamp<std::int64_t>(capacity - (untilFull + chargeTime - 1) / chargeTime, 0, capacity) : 0;
}

bool Lists(const Json& record, const char* key, std::int64_t id)
{
    const Json& list = ArrayField(record, key);
    // Compares as Json values, so an id stored as text does not match the number.
    return std::find(list.begin(), list.end(), Json(id)) != list.end();
}

// The player's boosters still running, as their catalogue records, in the order the record lists them.
std::vector<const Json*> RunningBuffs(const Json& record, const Json& items, std::int64_t now)
{
    // The pointers lead into the item catalogue, not into the record, so they stay valid when the
    // record changes.
    std::vector<const Json*> running;
    const Json* buffs = ObjectField(record, "buff");
    const Json* catalogue = ObjectField(items, "buffs");
    if (buffs == nullptr || catalogue == nullptr) {
        return running;
    }
    for (const Json& active : ArrayField(*buffs, "active")) {
        const Json* buff = ObjectField(*catalogue, std::to_string(IntegerField(active, "id").value_or(0)));
        // "tm" is the booster's end; one that ends exactly now no longer counts.
        if (buff != nullptr && IntegerField(active, "tm").value_or(0) > now) {
            running.push_back(buff);
        }
    }
    return running;
}

// The percent the player's running skins for the entity take off its contracts ("tm" buffs).
float SkinTimePercent(const Json& record, const Json& items, std::int64_t entityId, std::int64_t now)
{
    const Json* skins = ObjectField(record, "skins");
    const Json* catalogue = ObjectField(items, "skins");
    float percent = 0.0f;
    if (skins == nullptr || catalogue == nullptr) {
        return percent;
    }
    for (const auto& [kind, skin] : skins->items()) {
        const Json* item = skin.is_object() ? ObjectField(*catalogue, std::to_string(IntegerField(skin, "item").value_or(0))) : nullptr;
        // A skin counts only while its end lies ahead and its catalogue item lists this entity.
        // The percents of the skins that pass add up, so 10 and 5 give 15.
        if (item == nullptr || IntegerField(skin, "tm").value_or(0) <= now || !Lists(*item, "entities", entityId)) {
            continue;
        }
        for (const Json& buff : ArrayField(*item, "data")) {
            if (TextField(buff, "type") == "tm" && buff.contains("prc") && buff["prc"].is_number()) {
                percent += buff["prc"].get<float>();
            }
        }
    }
    return percent;
}

const Json* FirstOfKind(const std::vector<const Json*>& buffs, std::string_view kind)
{
    // When two boosters of one kind run, the one the record lists first is taken.
    auto found = std::find_if(buffs.begin(), buffs.end(), [kind](const Json* buff) { return TextField(*buff, "buff_type") == kind; });
    return found != buffs.end() ? *found : nullptr;
}

void Free(Json& slot)
{
    slot["cid"] = 0;
    slot["tm"] = 0;
    // The copy of a dynamic contract goes with the run, while the slot itself and its id stay.
    slot.erase("data");
}

} // namespace

// Resolves the command's target to the catalogue entity and a copy of the saved entry. The area is
// read from the request but the object id from `where`, which is the nested "obj" for some
// commands and the request itself for others.
std::optional<ProductionRules::Building> ProductionRules::FindBuilding(
    const Json& record, const Json& where, const Json& request, std::string& error) const
{
    const auto areaId = IntegerField(request, "areaid");
    const auto id = IntegerField(where, "id");
    // Both numbers are checked at 64 bits before they are narrowed to int. Area 0 is allowed,
    // object 0 is not.
    if (!areaId || !id || *areaId < 0 || *areaId > INT32_MAX || *id <= 0 || *id > INT32_MAX) {
        error = "the command needs \"areaid\" and a positive object \"id\"";
        return std::nullopt;
    }
    const auto entityId = RecordLookups::RowEntity(record, static_cast<int>(*areaId), static_cast<int>(*id));
    const Json* entity = entityId ? RecordLookups::EntityById(_catalogue.Entities, *entityId) : nullptr;
    if (entity == nullptr) {
        error = "the command names no building of the map";
        return std::nullopt;
    }
    Building building{static_cast<int>(*areaId), static_cast<int>(*id), entity, Json::object()};
    const Json& map = record["maps"][std::to_string(*areaId)];
    if (map.contains("objects") && map["objects"].is_object() && map["objects"].contains(std::to_string(*id))) {
        building.Entry = map["objects"][std::to_string(*id)];
    }
    // An absent entry becomes an empty object, which the methods below read as level 1 with that
    // level's own number of slots.
    if (!building.Entry.is_object()) {
        building.Entry = Json::object();
    }
    return building;
}

const Json& ProductionRules::Level(const Building& building) const
{
    // Static, because the method returns a reference and needs something lasting to refer to when
    // the level is missing.
    static const Json none = Json::object();
    const std::string levelId = std::to_string(IntegerField(building.Entry, "l").value_or(1));
    const auto levels = building.Entity->find("lvls");
    if (levels == building.Entity->end() || !levels->is_object() || !levels->contains(levelId)) {
        return none;
    }
    return (*levels)[levelId];
}

int ProductionRules::SlotCount(const Building& building) const
{
    const auto count = IntegerField(building.Entry, "c");
    // "c" is the total written by BuySlot and replaces the level's "slots" once present. The clamp
    // keeps the result within int and not below 0.
    return static_cast<int>(std::clamp<std::int64_t>(count ? *count : IntegerField(Level(building), "slots").value_or(0), 0, 1000));
}

// Returns a pointer into building.Entry, adding a free slot when the id is in range but not stored
// yet. The pointer holds only until the array grows again, so take one slot at a time and do not
// append while using it.
Json* ProductionRules::SlotOf(Building& building, int slotId) const
{
    // Slot ids count from 1, so a request without "sid", read as 0, is refused here.
    if (slotId < 1 || slotId > SlotCount(building)) {
        return nullptr;
    }
    Json& slots = building.Entry["slot"];
    if (!slots.is_array()) {
        slots = Json::array();
    }
    for (Json& slot : slots) {
        if (IntegerField(slot, "id").value_or(0) == slotId) {
            return &slot;
        }
    }
    slots.push_back(Json{{"id", slotId}, {"cid", 0}, {"tm", 0}});
    return &slots.back();
}

const Json* ProductionRules::Contract(std::int64_t contractId) const
{
    const std::string key = std::to_string(contractId);
    if (!_catalogue.Contracts.is_object() || !_catalogue.Contracts.contains(key) || !_catalogue.Contracts[key].is_object()) {
        return nullptr;
    }
    return &_catalogue.Contracts[key];
}

std::optional<Json> ProductionRules::ContractOf(const Json& record, const Json& cid) const
{
    // Numbers are looked up in the catalogue, texts in the player's own "dyn_contr". The result is
    // a copy because the dynamic kind is reshaped below.
    if (!cid.is_string()) {
        const Json* contract = cid.is_number_integer() ? Contract(cid.get<std::int64_t>()) : nullptr;
        return contract != nullptr ? std::optional<Json>(*contract) : std::nullopt;
    }
    const Json* dynamic = ObjectField(record, "dyn_contr");
    dynamic = dynamic != nullptr ? ObjectField(*dynamic, cid.get<std::string>()) : nullptr;
    if (dynamic == nullptr) {
        return std::nullopt;
    }
    // The catalogue's shape: a dynamic contract's time is its "tm".
    Json contract = *dynamic;
    contract["time"] = IntegerField(*dynamic, "tm").value_or(0);
    return contract;
}

Json ProductionRules::Yield(const Json& contract) const
{
    // The contract's own list goes before the drop table; if the list is present but empty, the
    // contract yields nothing.
    if (contract.contains("dropmain_res")) {
        return ArrayField(contract, "dropmain_res");
    }
    return RecordLookups::DropItems(_catalogue.Drops, IntegerField(contract, "dropmain").value_or(0));
}

bool ProductionRules::IsCurrency(std::int64_t itemId) const
{
    const Json& all = _catalogue.Items.value("items", Json::object());
    const std::string key = std::to_string(itemId);
    if (!all.is_object() || !all.contains(key)) {
        return false;
    }
    const std::string code = TextField(all[key], "#id");
    return code == "Money1" || code == "Money2" || code == "Money3";
}

// Writes the building's copy into the record and builds the answer from the record as it then
// stands. Book all costs and gains first, because "items" is copied here and later changes would
// be missing from the answer.
Json ProductionRules::Accept(Json& record, const Building& building)
{
    Json& map = record["maps"][std::to_string(building.AreaId)];
    if (!map["objects"].is_object()) {
        map["objects"] = Json::object();
    }
    map["objects"][std::to_string(building.Id)] = building.Entry;
    const std::string uid = TextField(record.value("info", Json::object()), "uid");
    Json user = {{"info", {{"uid", uid}}}, {"items", record.value("items", Json::object())}};
    user["maps"][std::to_string(building.AreaId)]["objects"][std::to_string(building.Id)] = building.Entry;
    Json users = Json::object();
    users[uid] = std::move(user);
    return Json{{"users", std::move(users)}};
}

// The item a contract yields: the first item of its main drop that is no currency or experience, else its first input.
std::int64_t ProductionRules::ResultItem(const Json& contract) const
{
    // A contract with a main drop does not fall back to its inputs: if the drop holds only
    // currency or experience, the result is 0.
    if (IntegerField(contract, "dropmain").value_or(0) != 0 || contract.contains("dropmain_res")) {
        for (const Json& entry : Yield(contract)) {
            const std::int64_t itemId = IntegerField(entry, "id").value_or(0);
            const Json* item = RecordLookups::ItemById(_catalogue.Items, itemId);
            const std::string code = item != nullptr ? TextField(*item, "#id") : std::string();
            if (item != nullptr && code != "Money1" && code != "Money2" && code != "Exp") {
                return itemId;
            }
        }
        return 0;
    }
    const Json& inputs = ArrayField(contract, "in_it");
    return inputs.empty() ? 0 : IntegerField(inputs.front(), "id").value_or(0);
}

// The contract's time as the game shortens it: by the building's current star,
// then by the first running booster for the result item, for the building, or
// for its kind of tree, summed in single precision and rounded half to even;
// then by the time buffs of the player's running skins for the building, the
// cut truncated.
std::int64_t ProductionRules::RunTime(const Json& record, const Json& entity, const Json& contract) const
{
    const std::int64_t time = IntegerField(contract, "time").value_or(0);
    const std::int64_t entityId = IntegerField(entity, "id").value_or(0);
    float speed = 0.0f;
    // Stars are kept by entity id, not by object id, so all of the player's buildings of one
    // entity share them.
    const Json* progress = ObjectField(record, "objst");
    progress = progress != nullptr ? ObjectField(*progress, std::to_string(entityId)) : nullptr;
    const std::int64_t stars = progress != nullptr ? IntegerField(*progress, "s").value_or(0) : 0;
    const Json& starList = ArrayField(entity, "stars");
    // Stars count from 1 and the list from 0, so star 2 reads element 1. With no star, or more
    // stars than the list has, there is no bonus.
    if (stars >= 1 && static_cast<std::size_t>(stars) <= starList.size()) {
        const Json* bonus = ObjectField(starList[static_cast<std::size_t>(stars - 1)], "bonus");
        speed = static_cast<float>(bonus != nullptr ? IntegerField(*bonus, "speed").value_or(0) : 0) / 100.0f;
    }
    const auto buffs = RunningBuffs(record, _catalogue.Items, _clock());
    const Json* buff = FirstOfKind(buffs, "bufffield");
    if (buff != nullptr && !Lists(*buff, "item", ResultItem(contract))) {
        buff = nullptr;
    }
    // Runs only while no booster has been chosen, and the tree search below has the same
    // condition, so at most one booster shortens the contract.
    for (auto it = buffs.begin(); buff == nullptr && it != buffs.end(); ++it) {
        const std::string kind = TextField(**it, "buff_type");
        if ((kind == "buffproduction" || kind == "bufffish") && Lists(**it, "entities", entityId)) {
            buff = *it;
        }
    }
    const std::string type = TextField(entity, "type");
    if (buff == nullptr && (type == "fruittrees" || type == "berrytrees")) {
        // Tree boosters go by the entity's type alone; its id is not looked up in their lists.
        buff = FirstOfKind(buffs, type == "fruittrees" ? "bufftree" : "buffbush");
    }
    if (buff != nullptr) {
        // The sign is turned here but not for the star bonus: a positive "val" shortens the time,
        // while a star's "speed" must be negative to do so.
        speed += -static_cast<float>(IntegerField(*buff, "val").value_or(0)) / 100.0f;
    }
    // With 3600 seconds, a star "speed" of -10 and a booster "val" of 20, the factor is 0.7 and
    // the scaled time 2520. A skin percent of 10 then cuts 252 and leaves 2268.
    const auto scaled = static_cast<std::int64_t>(std::nearbyint((1.0f + speed) * static_cast<float>(time)));
    const float skinned = SkinTimePercent(record, _catalogue.Items, entityId, _clock());
    return scaled - static_cast<std::int64_t>(static_cast<float>(scaled) * skinned / 100.0f);
}

bool ProductionRules::Makes(const Building& building, const Json& cid, const Json& contract) const
{
    if (cid.is_string()) {
        // A dynamic contract names its building and runs as often as "usecnt" allows.
        const auto entityId = IntegerField(contract, "eid");
        // Without "usecnt" a dynamic contract runs once: it passes with "used" at 0 and is refused
        // at 1. One without "eid" fits no building.
        return entityId && entityId == IntegerField(*building.Entity, "id")
            && IntegerField(contract, "used").value_or(0) < IntegerField(contract, "usecnt").value_or(1);
    }
    const Json& offered = ArrayField(*building.Entity, "contrs");
    return std::find(offered.begin(), offered.end(), cid) != offered.end();
}

Json ProductionRules::Start(Json& record, const Json& request) const
{
    const Json& where = request.value("obj", Json::object());
    std::string error;
    auto building = FindBuilding(record, where, request, error);
    if (!building) {
        return ErrorAnswer(error);
    }
    const Json cid = where.value("cid", Json());
    const std::optional<Json> contract = ContractOf(record, cid);
    // The contract must both exist and belong to this building; a known id from another building
    // is refused.
    if (!contract || !Makes(*building, cid, *contract)) {
        return ErrorAnswer("contrstrt names a contract the building does not make");
    }
    Json* slot = SlotOf(*building, static_cast<int>(IntegerField(where, "sid").value_or(0)));
    if (slot == nullptr || !IsFree(*slot)) {
        return ErrorAnswer("contrstrt names no free slot");
    }
    // Refers into `contract`, which is a copy, so the list stays valid when the record's dynamic
    // contract is changed below.
    const Json& inputs = ArrayField(*contract, "in_it");
    if (!HeldItems::HoldsAll(record, inputs)) {
        return ErrorAnswer("contrstrt lacks the contract's items");
    }
    std::int64_t start = _clock();
    // A queue building runs one contract after the other.
    if (IntegerField(*building->Entity, "is_queue").value_or(0) == 1) {
        // The new run begins at the latest end among the slots: with ends at 1000 and 1300 and the
        // clock at 900, it begins at 1300. Free slots hold 0 and finished ones a past moment, so
        // neither delays it.
        for (const Json& other : ArrayField(building->Entry, "slot")) {
            start = std::max(start, IntegerField(other, "tm").value_or(0));
        }
    }
    (*slot)["cid"] = cid;
    (*slot)["tm"] = start + RunTime(record, *building->Entity, *contract);
    if (cid.is_string()) {
        // The use is counted in the record before the slot takes its copy, so the copy carries the
        // new count. Makes compares this count at the next start.
        Json& dynamic = record["dyn_contr"][cid.get<std::string>()];
        dynamic["used"] = IntegerField(dynamic, "used").value_or(0) + 1;
        // Carried whole, so that a loading client that reads the map before the player's contracts knows it.
        (*slot)["data"] = dynamic;
    }
    // Paid only after the last check. The start drop follows and Accept comes last, so that the
    // answer's items show both.
    HeldItems::AddAll(record, inputs, -1);
    const bool energyGiven = GrantStartDrop(record, *contract);
    Json answer = Accept(record, *building);
    if (energyGiven) {
        // Accept sends only the uid of "info", so the changed energy fields are merged into the
        // answer here.
        const std::string uid = TextField(record.value("info", Json::object()), "uid");
        Json& info = record["info"];
        answer["users"][uid]["info"].update(StoryEnergy(info, _clock()).Changed());
    }
    return answer;
}

// A drop-on-start contract pays its result when it starts; story energy goes to the player's energy, not the stock.
bool ProductionRules::GrantStartDrop(Json& record, const Json& contract) const
{
    bool energyGiven = false;
    const Json drop = RecordLookups::DropItems(_catalogue.Drops, IntegerField(contract, "start_drop").value_or(0));
    // Takes the catalogue with its items under "items" as well as with them at the top level.
    const Json& items = _catalogue.Items.contains("items") ? _catalogue.Items["items"] : _catalogue.Items;
    for (const Json& item : drop) {
        const std::int64_t id = IntegerField(item, "id").value_or(0);
        const std::int64_t count = IntegerField(item, "cnt").value_or(0);
        const auto known = items.find(std::to_string(id));
        if (known != items.end() && known->is_object() && TextField(*known, "#id") == "Energy") {
            Json& info = record["info"];
            if (!info.is_object()) {
                info = Json::object();
            }
            StoryEnergy(info, _clock()).Add(count);
            energyGiven = true;
        } else {
            HeldItems::Add(record, id, count);
        }
    }
    return energyGiven;
}

Json ProductionRules::Collect(Json& record, const Json& request) const
{
    const Json& where = request.value("obj", Json::object());
    std::string error;
    auto building = FindBuilding(record, where, request, error);
    if (!building) {
        return ErrorAnswer(error);
    }
    Json* slot = SlotOf(*building, static_cast<int>(IntegerField(where, "sid").value_or(0)));
    // A contract ending exactly now counts as finished here and as no longer running in Cancel, so
    // at any moment it can be collected or cancelled, but not both.
    if (slot == nullptr || IsFree(*slot) || IntegerField(*slot, "tm").value_or(0) > _clock()) {
        return ErrorAnswer("contrend names no finished contract");
    }
    // Has to be read before Free, which clears the "cid" it is looked up by.
    const std::optional<Json> contract = ContractOf(record, slot->value("cid", Json()));
    // If the contract is no longer known the drop is empty, but the slot is still freed, so the
    // building does not stay blocked.
    const Json drop = contract ? Yield(*contract) : Json::array();
    for (const Json& item : drop) {
        HeldItems::Add(record, IntegerField(item, "id").value_or(0), IntegerField(item, "cnt").value_or(0));
    }
    Free(*slot);
    return Accept(record, *building);
}

Json ProductionRules::Cancel(Json& record, const Json& request) const
{
    std::string error;
    // The request is passed twice because the object id lies beside "areaid" here, not in a nested
    // "obj" as for Start and Collect.
    auto building = FindBuilding(record, request, request, error);
    if (!building) {
        return ErrorAnswer(error);
    }
    Json* slot = SlotOf(*building, static_cast<int>(IntegerField(request, "sid").value_or(0)));
    if (slot == nullptr || IsFree(*slot) || IntegerField(*slot, "tm").value_or(0) <= _clock()) {
        return ErrorAnswer("contrdel names no running contract");
    }
    // Only the slot is cleared: the items paid at the start are not given back, and a dynamic
    // contract's "used" count stays raised.
    Free(*slot);
    return Accept(record, *building);
}

Json ProductionRules::SpeedUp(Json& record, const Json& request) const
{
    std::string error;
    auto building = FindBuilding(record, request, request, error);
    if (!building) {
        return ErrorAnswer(error);
    }
    if (IntegerField(request, "ticket").value_or(0) != 0) {
        return ErrorAnswer("contrendforce with a ticket is not served here");
    }
    Json* slot = SlotOf(*building, static_cast<int>(IntegerField(request, "sid").value_or(0)));
    const std::int64_t now = _clock();
    // The contract is looked up only for a slot that exists and is busy; the other cases end as
    // none and are refused below together with a missing price.
    const std::optional<Json> contract = slot != nullptr && !IsFree(*slot) ? ContractOf(record, slot->value("cid", Json())) : std::nullopt;
    const std::int64_t left = slot != nullptr ? IntegerField(*slot, "tm").value_or(0) - now : 0;
    if (!contract || left <= 0 || !contract->contains("force_it")) {
        return ErrorAnswer("contrendforce names no running contract with a price");
    }
    const Json& price = (*contract)["force_it"];
    // This is the contract's listed time, not the one shortened by RunTime. The minimum of 1 keeps
    // the division below defined.
    const std::int64_t full = std::max<std::int64_t>(1, IntegerField(*contract, "time").value_or(1));
    // The price falls with the time left and is rounded up: 1000 of 3600 seconds left at a full
    // price of 10 make 2.78, so 3 are due.
    const auto due = static_cast<std::int64_t>(
        std::ceil(static_cast<double>(left) * static_cast<double>(IntegerField(price, "cnt").value_or(0)) / static_cast<double>(full)));
    const std::int64_t itemId = IntegerField(price, "id").value_or(0);
    // The main tutorial's speed-ups cost nothing; the client prices them at 0.
    if (!TutorRules::InMainTutorial(record)) {
        // A missing "c" reads as -1, which is below any due price of 0 or more and is refused.
        const std::int64_t paid = IntegerField(request, "c").value_or(-1);
        // The client prices a moment earlier, so it may offer more, never less.
        if (paid < due || HeldItems::Count(record, itemId) < paid) {
            return ErrorAnswer("contrendforce is not paid");
        }
        // Takes the amount the client offered, even when it is above `due`.
        HeldItems::Add(record, itemId, -paid);
    }
    (*slot)["tm"] = now - SpeedUpDelta;
    return Accept(record, *building);
}

std::int64_t ProductionRules::BoostTicket(const Json& houseEntity) const
{
    // A ticket named by the house goes first; "ticket_crop" is for houses that name none.
    if (const std::int64_t own = IntegerField(houseEntity, "speedup_ticket").value_or(0); own > 0) {
        return own;
    }
    return RecordLookups::ItemIdByCode(_catalogue.Items, "ticket_crop");
}

// Pays with tickets first and with the house's charges for the rest. When both together fall short
// it returns false before anything in the record has changed.
bool ProductionRules::PayBoost(Json& record, std::int64_t houseEntityId, const Json& houseEntity, std::int64_t count) const
{
    const std::int64_t ticket = BoostTicket(houseEntity);
    const std::int64_t held = ticket > 0 ? HeldItems::Count(record, ticket) : 0;
    const std::int64_t now = _clock();
    const auto houseId = SpeedUpHouseId(record, houseEntityId);
    const Json houses = record.value("suh", Json::object());
    const std::int64_t charges = houseId && houses.is_object() ? ReadyCharges(houses.value(*houseId, Json::object()), now) : 0;
    // Without a house on the home farm `charges` is 0. If this check passes and boosts are still
    // left for the house, then houseId is set, and the dereference below depends on that.
    if (held + charges < count) {
        return false;
    }
    // With 2 tickets held and 3 boosts needed, 2 come from the stock and 1 from the house.
    const std::int64_t fromItems = std::min(held, count);
    if (fromItems > 0) {
        HeldItems::Add(record, ticket, -fromItems);
    }
    if (const std::int64_t fromHouse = count - fromItems; fromHouse > 0) {
        Json& entry = record["suh"][*houseId];
        // Spending a charge moves the moment of being full back by one charge time, counted from
        // now if the house is full already. Two charges of 600 seconds from a full house set "etm"
        // to now + 1200, which ReadyCharges then reads as two missing.
        entry["etm"] = std::max(IntegerField(entry, "etm").value_or(0), now) + IntegerField(entry, "r").value_or(0) * fromHouse;
    }
    return true;
}

Json ProductionRules::SpeedUpByBoost(Json& record, const Json& request) const
{
    std::string error;
    auto building = FindBuilding(record, request, request, error);
    if (!building) {
        return ErrorAnswer(error);
    }
    Json* slot = SlotOf(*building, static_cast<int>(IntegerField(request, "sid").value_or(0)));
    const std::int64_t now = _clock();
    // A missing, free or finished slot gives 0 or less, so one test below refuses all three.
    const std::int64_t left = slot != nullptr && !IsFree(*slot) ? IntegerField(*slot, "tm").value_or(0) - now : 0;
    if (left <= 0) {
        return ErrorAnswer("contrspeedup names no running contract");
    }
    const std::int64_t houseEntityId = IntegerField(*building->Entity, "speedup").value_or(0);
    const Json* houseEntity = houseEntityId > 0 ? RecordLookups::EntityById(_catalogue.Entities, houseEntityId) : nullptr;
    if (houseEntity == nullptr) {
        return ErrorAnswer("contrspeedup: the building has no speed-up house");
    }
    const bool tutorial = IntegerField(request, "tutor").value_or(0) == 1;
    const std::int64_t count = std::max<std::int64_t>(1, IntegerField(*building->Entity, "ticket_count").value_or(1));
    const bool hadHouse = record.contains("suh");
    // The last of the checks, because PayBoost changes the record when it succeeds and nothing
    // after it may refuse.
    if (!tutorial && !PayBoost(record, houseEntityId, *houseEntity, count)) {
        return ErrorAnswer("contrspeedup is not paid");
    }
    // A queue moves forward by the time saved.
    if (IntegerField(*building->Entity, "is_queue").value_or(0) == 1) {
        for (Json& other : building->Entry["slot"]) {
            // `slot` points into this same array, so comparing addresses leaves out the boosted
            // slot. With now at 1000 and ends at 1300 and 1600, boosting the first saves 300 and
            // moves the second to 1300.
            if (&other != slot && !IsFree(other) && IntegerField(other, "tm").value_or(0) > now) {
                other["tm"] = std::max<std::int64_t>(0, IntegerField(other, "tm").value_or(0) - left);
            }
        }
    }
    (*slot)["tm"] = now;
    Json answer = Accept(record, *building);
    if (hadHouse || record.contains("suh")) {
        // Accept does not send the houses, so their section is added for the client to see the
        // charges spent.
        RecordLookups::ChangedUser(answer, record)["suh"] = record.value("suh", Json::object());
    }
    return answer;
}

Json ProductionRules::BuySlot(Json& record, const Json& request) const
{
    std::string error;
    auto building = FindBuilding(record, request, request, error);
    if (!building) {
        return ErrorAnswer(error);
    }
    // Slots are sold in order: only the one after the present total can be bought, and its price
    // is looked up by that number in the current level's list.
    const int next = SlotCount(*building) + 1;
    const Json* offer = nullptr;
    for (const Json& entry : ArrayField(Level(*building), "slotprice")) {
        if (IntegerField(entry, "id").value_or(0) == next) {
            offer = &entry;
        }
    }
    if (offer == nullptr || ArrayField(*offer, "price").empty()) {
        return ErrorAnswer("objaddslot: the building sells no further slot");
    }
    Json price = Json::array();
    if (TextField(*building->Entity, "#id") == FISH_SLOTS) {
        // The fish ponds sell a slot for every item of its price at once.
        price = ArrayField(*offer, "price");
    } else if (const auto ticket = IntegerField(request, "ticket"); ticket && *ticket > 0) {
        price.push_back(Json{{"id", *ticket}, {"cnt", 1}});
    } else {
        const Json& prices = ArrayField(*offer, "price");
        // Takes the first currency in the price, else the first entry. The list was found not
        // empty above, so front() is valid.
        auto paid = std::find_if(prices.begin(), prices.end(),
            [this](const Json& entry) { return IsCurrency(IntegerField(entry, "id").value_or(0)); });
        Json entry = paid != prices.end() ? *paid : prices.front();
        const std::int64_t others = std::max<std::int64_t>(0, IntegerField(request, "k").value_or(0));
        // The price grows by "incprice" for each unit of "k": 100 with an "incprice" of 50 and a
        // "k" of 2 makes 200. A negative "k" counts as 0, so it cannot lower the price.
        entry["cnt"] = IntegerField(entry, "cnt").value_or(0) + IntegerField(Level(*building), "incprice").value_or(0) * others;
        price.push_back(std::move(entry));
    }
    // The whole price has to be held before any part is taken, so a refusal leaves the stock as it
    // was.
    if (!HeldItems::HoldsAll(record, price)) {
        return ErrorAnswer("objaddslot is not affordable");
    }
    HeldItems::AddAll(record, price, -1);
    // Stores the new total, which SlotCount uses from now on in place of the level's number. The
    // slot's own entry is made by SlotOf when the slot is first used.
    building->Entry["c"] = next;
    return Accept(record, *building);
}

} // namespace devserver
