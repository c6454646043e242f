/*
 * Applies map commands to a player record held as JSON, where a map has a list of rows (id,
 * entity, x, y, rotation) and an "objects" table with the level and slot state by object id. A
 * command reads its fields, finds the row or the catalogue entity, and edits the record through
 * references into it. Commands that cost items go through CanPay before Pay, since Pay itself does
 * not look at the balance. The answer is a partial player record: changed sections go out whole,
 * but of the map only the touched rows or objects, a removed row with its id negated.
 */
#include "tools/devserver/MapRules.h"

#include "tools/devserver/RecordLookups.h"

#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <string_view>

namespace devserver {

namespace {

std::string MapKey(int areaId) { return std::to_string(areaId); }

// Ids and cells are 32-bit on the client: a larger number names nothing.
std::optional<int> Int32Field(const Json& object, std::string_view key)
{
    const auto value = IntegerField(object, key);
    // Checked before the cast: 4294967297 would otherwise narrow to 1 and could name a real
    // object.
    if (!value || *value < std::numeric_limits<int>::min() || *value > std::numeric_limits<int>::max()) {
        return std::nullopt;
    }
    return static_cast<int>(*value);
}

int CountIn(const Json& counts, int id)
{
    const auto found = counts.find(std::to_string(id));
    return found != counts.end() && found->is_number_integer() ? found->get<int>() : 0;
}

// Placed copies of the entity on the home map (removed rows carry a negative id).
int HomeCopies(const Json& record, std::int64_t entityId)
{
    // Area 1 is the home map. A missing part falls back to an empty value, so a record without
    // maps counts 0. With rows starting [5, 20], [-6, 20] and [7, 21], entity 20 counts 1.
    const Json home = record.value("maps", Json::object()).value(MapKey(1), Json::object());
    int copies = 0;
    for (const auto& row : home.value("map", Json::array())) {
        const bool placed = row.is_array() && row.size() > 1 && row[0].is_number_integer() && row[0].get<std::int64_t>() > 0;
        copies += placed && row[1].is_number_integer() && row[1].get<std::int64_t>() == entityId ? 1 : 0;
    }
    return copies;
}

// The price on the shop's card the client bought from: the entry's one "it_in",
// raised by the entity's "incprice" for each copy already on the home map, as
// the card shows it. None when the request names no such entry of the
// player's shop, or one that sells another entity; the entity's own build
// price then stands.
std::optional<Json> ShopCardPrice(const Json& record, const Json& request, const Json& entity)
{
    const auto shopId = IntegerField(request, "shopid");
    const Json* shop = shopId ? ObjectField(record, "shop") : nullptr;
    const Json* item = shop != nullptr ? ObjectField(*shop, std::to_string(*shopId)) : nullptr;
    if (item == nullptr || IntegerField(*item, "entity") != IntegerField(entity, "id")) {
        return std::nullopt;
    }
    Json price = item->value("it_in", Json::array());
    // A card with no price entry or with several is not priced here either; the caller falls back
    // to the build price.
    if (!price.is_array() || price.size() != 1 || !price[0].is_object()) {
        return std::nullopt;
    }
    const std::int64_t step = IntegerField(entity, "incprice").value_or(0);
    // A card of 100 with a step of 50 and two copies at home costs 200. Add asks for the price
    // before it places the new row, so the copy being bought is not counted.
    price[0]["cnt"] = IntegerField(price[0], "cnt").value_or(0) + step * HomeCopies(record, IntegerField(entity, "id").value_or(0));
    return price;
}

// An empty price passes, which is how a free removal or an entity without a build price gets
// through the same path as a paid one. An entry without "cnt" asks for 0.
bool CanPay(const Json& items, const Json& price)
{
    for (const auto& entry : price) {
        const int id = static_cast<int>(IntegerField(entry, "id").value_or(0));
        if (CountIn(items, id) < IntegerField(entry, "cnt").value_or(0)) {
            return false;
        }
    }
    return true;
}

// Subtracts without a look at the balance, so it must follow a CanPay on the same price and the
// same items; otherwise a count could go below zero.
void Pay(Json& items, const Json& price)
{
    for (const auto& entry : price) {
        const int id = static_cast<int>(IntegerField(entry, "id").value_or(0));
        items[std::to_string(id)] = CountIn(items, id) - IntegerField(entry, "cnt").value_or(0);
    }
}

// Returns the child for writing. A missing child is created, and one of another type is replaced
// by an empty object, its old value lost. Nested calls build a whole path such as "maps", "1",
// "objects".
Json& ObjectIn(Json& parent, const std::string& key)
{
    Json& child = parent[key];
    if (!child.is_object()) {
        child = Json::object();
    }
    return child;
}

// The order of the fields is the stored format: FindRow reads the id at index 0, and EntityIdOfRow
// and HomeCopies read the entity at index 1.
Json RowOf(int id, int entityId, int x, int y, int rotated) { return Json::array({id, entityId, x, y, rotated}); }

// A stored row may be short or hand-edited: no entity reads as 0.
int EntityIdOfRow(const Json& row)
{
    return row.size() > 1 && row[1].is_number_integer() ? row[1].get<int>() : 0;
}

// A friend's help with a withered tree is spent on the upgrade it revives:
// the helped wish leaves the record, and the answer tells the client it is gone.
void SpendTreeHelp(Json& record, int areaId, int objectId, Json& answer)
{
    // Each step asks contains() before indexing, because indexing a missing key would add a null
    // entry to the record.
    Json* wishes = record.contains("wish") ? &record["wish"] : nullptr;
    Json* trees = wishes != nullptr && wishes->is_object() && wishes->contains("trees") ? &(*wishes)["trees"] : nullptr;
    Json* data = trees != nullptr && trees->is_object() && trees->contains("data") ? &(*trees)["data"] : nullptr;
    if (data == nullptr || !data->is_array()) {
        return;
    }
    for (auto wish = data->begin(); wish != data->end(); ++wish) {
        if (wish->is_object() && Int32Field(*wish, "area_id") == areaId && Int32Field(*wish, "obj_id") == objectId
            && IntegerField(*wish, "status") == 2) {
            // The erase ends the life of the loop's iterator, so the function returns after this
            // one wish; further helped wishes for the same tree stay.
            data->erase(wish);
            // The answer names just the spent wish, with status 0, and not the list that remains
            // in the record.
            RecordLookups::ChangedUser(answer, record)["wish"]["trees"]["data"] =
                Json::array({{{"area_id", areaId}, {"obj_id", objectId}, {"status", 0}}});
            return;
        }
    }
}

} // namespace

Json MapRules::Add(Json& record, const Json& request) const
{
    std::string error;
    auto placement = ReadPlacement(request, error);
    if (!placement) {
        return ErrorAnswer(error);
    }
    const Json* entity = FindEntity(placement->EntityId);
    if (entity == nullptr) {
        return ErrorAnswer("objadd names an unknown entity");
    }
    // The client picks the id. A second row with the same id could never be reached, as FindRow
    // stops at the first match, so a taken id is refused before anything is paid.
    if (FindRow(record, placement->AreaId, placement->Id) != nullptr) {
        return ErrorAnswer("objadd names an object id that is taken");
    }
    const Json price = ShopCardPrice(record, request, *entity).value_or(PriceOf(*entity));
    if (!CanPay(record.value("items", Json::object()), price)) {
        return ErrorAnswer("objadd is not affordable");
    }
    Pay(ObjectIn(record, "items"), price);
    Json answer = PlaceRow(record, *placement, "items");
    // Runs last because it adds the object's entry to the answer that PlaceRow has built.
    StoreFirstLevelSlots(record, *entity, *placement, answer);
    return answer;
}

Json MapRules::AddFromStore(Json& record, const Json& request) const
{
    std::string error;
    auto placement = ReadPlacement(request, error);
    if (!placement) {
        return ErrorAnswer(error);
    }
    // The held count alone decides here; the catalogue is not asked. A request without "eid" looks
    // for entity 0.
    const int held = CountIn(record.value("store", Json::object()), placement->EntityId);
    if (held < 1) {
        return ErrorAnswer("objgetstore names an entity the store does not hold");
    }
    if (FindRow(record, placement->AreaId, placement->Id) != nullptr) {
        return ErrorAnswer("objgetstore names an object id that is taken");
    }
    // Taking the last copy leaves a stored count of 0 and keeps the key; the check above treats
    // that the same as a missing key.
    ObjectIn(record, "store")[std::to_string(placement->EntityId)] = held - 1;
    return PlaceRow(record, *placement, "store");
}

Json MapRules::Move(Json& record, const Json& request) const
{
    std::string error;
    auto placement = ReadPlacement(request, error);
    if (!placement) {
        return ErrorAnswer(error);
    }
    Json* row = FindRow(record, placement->AreaId, placement->Id);
    if (row == nullptr) {
        return ErrorAnswer("objmove names no object of the map");
    }
    // The entity comes from the stored row and not from the request, so a move cannot turn one
    // object into another. It must be read before the row is overwritten.
    const int entityId = EntityIdOfRow(*row);
    *row = RowOf(placement->Id, entityId, placement->X, placement->Y, placement->Rotated);
    // No section is named, as a move costs nothing: the answer holds the player's uid and the one
    // moved row.
    return Changed(record, {}, placement->AreaId, Json::array({*row}));
}

Json MapRules::ToStore(Json& record, const Json& request) const
{
    const auto areaId = Int32Field(request, "areaid");
    const auto id = Int32Field(request, "id");
    Json* row = areaId && id ? FindRow(record, *areaId, *id) : nullptr;
    if (row == nullptr) {
        return ErrorAnswer("objputstore names no object of the map");
    }
    const int entityId = EntityIdOfRow(*row);
    const Json* entity = FindEntity(entityId);
    // The catalogue's flag may be the number 1 or the text "1"; an entity the catalogue does not
    // know cannot be stored.
    const bool storable = entity != nullptr
        && (IntegerField(*entity, "store").value_or(0) == 1 || TextField(*entity, "store") == "1");
    if (!storable) {
        return ErrorAnswer("objputstore names an object that cannot be stored");
    }
    // Erasing shifts the later rows, so `row` no longer points to this object afterwards. The
    // entity id was copied out above for that reason.
    EraseRow(record, *areaId, *row);
    Json& store = ObjectIn(record, "store");
    store[std::to_string(entityId)] = CountIn(store, entityId) + 1;
    // Object 12 of entity 40 is answered as the row [-12, 40]: the negated id tells the client to
    // drop the object.
    return Changed(record, {"store"}, *areaId, Json::array({Json::array({-*id, entityId})}));
}

Json MapRules::Remove(Json& record, const Json& request) const
{
    // Energy and advert removals cost no items.
    const bool forItems = !request.contains("energy") && !request.contains("adp_id");
    return TakeOff(record, request, "objdel", forItems);
}

Json MapRules::AdRemove(Json& record, const Json& request) const { return TakeOff(record, request, "advrmobj", false); }

// Shared by Remove and AdRemove, which differ in whether items are charged and in the command name
// put before the error text.
Json MapRules::TakeOff(Json& record, const Json& request, const std::string& action, bool forItems) const
{
    const auto areaId = Int32Field(request, "areaid");
    const auto id = Int32Field(request, "id");
    Json* row = areaId && id ? FindRow(record, *areaId, *id) : nullptr;
    if (row == nullptr) {
        return ErrorAnswer(action + " names no object of the map");
    }
    const int entityId = EntityIdOfRow(*row);
    // A free removal uses an empty price and not a branch of its own, so CanPay lets it through,
    // Pay changes no count, and the answer carries "items" in both cases.
    const Json price = forItems ? RemovePriceOf(entityId) : Json::array();
    if (!CanPay(record.value("items", Json::object()), price)) {
        return ErrorAnswer(action + " is not affordable");
    }
    Pay(ObjectIn(record, "items"), price);
    EraseRow(record, *areaId, *row);
    return Changed(record, {"items"}, *areaId, Json::array({Json::array({-*id, entityId})}));
}

Json MapRules::Upgrade(Json& record, const Json& request) const
{
    if (IntegerField(request, "watering_can").value_or(0) != 0 || IntegerField(request, "ticket").value_or(0) != 0) {
        return ErrorAnswer("objupgr: only the next level's build items pay here");
    }
    const auto areaId = Int32Field(request, "areaid");
    const auto id = Int32Field(request, "id");
    const Json* row = areaId && id ? FindRow(record, *areaId, *id) : nullptr;
    const Json* entity = row != nullptr ? FindEntity(EntityIdOfRow(*row)) : nullptr;
    if (entity == nullptr) {
        return ErrorAnswer("objupgr names no object of the map");
    }
    const std::string key = std::to_string(*id);
    // FindRow has already found this map, so indexing the path here adds nothing to the record.
    const Json* objects = ObjectField(record["maps"][MapKey(*areaId)], "objects");
    const Json* stored = objects != nullptr ? ObjectField(*objects, key) : nullptr;
    // An object without a stored entry, or without "l" in it, is at level 1: Add writes an entry
    // only for slots and never writes "l". The first upgrade of such an object therefore looks up
    // level "2".
    const int level = stored != nullptr ? static_cast<int>(IntegerField(*stored, "l").value_or(1)) : 1;
    const Json* levels = ObjectField(*entity, "lvls");
    const Json* next = levels != nullptr ? ObjectField(*levels, std::to_string(level + 1)) : nullptr;
    if (next == nullptr) {
        return ErrorAnswer("objupgr: the object is at its last level");
    }
    const Json price = ArrayField(*next, "it_bld");
    if (!CanPay(record.value("items", Json::object()), price)) {
        return ErrorAnswer("objupgr is not affordable");
    }
    Pay(ObjectIn(record, "items"), price);
    // The object's entry is looked up again: adding keys above may have moved it.
    Json& object = ObjectIn(ObjectIn(ObjectIn(ObjectIn(record, "maps"), MapKey(*areaId)), "objects"), key);
    object["l"] = level + 1;
    // A level that names no slot count leaves the earlier "c" as it was.
    if (const auto slots = IntegerField(*next, "slots")) {
        object["c"] = *slots;
    }
    Json answer = RecordLookups::ChangedSections(record, {"items"});
    RecordLookups::ChangedUser(answer, record)["maps"][MapKey(*areaId)]["objects"][key] = object;
    SpendTreeHelp(record, *areaId, *id, answer);
    return answer;
}

Json MapRules::SpeedUpBuild(Json& record, const Json& request) const
{
    const auto areaId = Int32Field(request, "areaid");
    const auto id = Int32Field(request, "id");
    const Json* row = areaId && id ? FindRow(record, *areaId, *id) : nullptr;
    const Json* entity = row != nullptr ? FindEntity(EntityIdOfRow(*row)) : nullptr;
    if (entity == nullptr) {
        return ErrorAnswer("objbuild names no object of the map");
    }
    const std::string key = std::to_string(*id);
    Json& object = ObjectIn(ObjectIn(ObjectIn(ObjectIn(record, "maps"), MapKey(*areaId)), "objects"), key);
    const Json* levels = ObjectField(*entity, "lvls");
    const Json* level = levels != nullptr
        ? ObjectField(*levels, std::to_string(IntegerField(object, "l").value_or(1)))
        : nullptr;
    // Stands in for a level the catalogue lacks: the reads below then find neither a free flag nor
    // a price, so a free request is refused and a paid one uses item 2.
    const Json noLevel = Json::object();
    const Json& built = level != nullptr ? *level : noLevel;
    const bool free = BoolField(request, "free");
    // The catalogue writes the flag as a number, a player record may write true.
    const bool freeLevel = BoolField(built, "free_force") || IntegerField(built, "free_force").value_or(0) != 0;
    if (free && !freeLevel) {
        return ErrorAnswer("objbuild: the level has no free speed-up");
    }
    const std::int64_t crystals = free ? 0 : IntegerField(request, "c").value_or(0);
    const Json* speedUpPrice = ObjectField(built, "it_force");
    const std::int64_t priceItem = speedUpPrice != nullptr ? IntegerField(*speedUpPrice, "id").value_or(2) : 2;
    const Json price = Json::array({Json{{"id", priceItem}, {"cnt", crystals}}});
    // A negative count has to be refused here: CanPay would accept it, and Pay would subtract -5
    // and so add 5 to the items.
    if (crystals < 0 || !CanPay(record.value("items", Json::object()), price)) {
        return ErrorAnswer("objbuild is not affordable");
    }
    Pay(ObjectIn(record, "items"), price);
    if (object.contains("t")) {
        object["t"] = 1;
    }
    Json answer = RecordLookups::ChangedSections(record, {"items"});
    RecordLookups::ChangedUser(answer, record)["maps"][MapKey(*areaId)]["objects"][key] = object;
    return answer;
}

bool MapRules::RaiseStorage(Json& record, const std::string& storage, std::int64_t levels, Json& answer) const
{
    const std::string home = MapKey(1);
    const Json* maps = ObjectField(record, "maps");
    const Json* map = maps != nullptr ? ObjectField(*maps, home) : nullptr;
    if (map == nullptr) {
        return false;
    }
    // Only the first matching row is raised, in the order of the map's list; the function returns
    // from inside the loop.
    for (const Json& row : ArrayField(*map, "map")) {
        const Json* entity = row.is_array() && !row.empty() && row[0].is_number_integer()
            ? FindEntity(EntityIdOfRow(row))
            : nullptr;
        if (entity == nullptr || (TextField(*entity, "type") != storage && TextField(*entity, "#id") != storage)) {
            continue;
        }
        const std::string key = std::to_string(row[0].get<int>());
        Json& object = ObjectIn(ObjectIn(ObjectIn(ObjectIn(record, "maps"), home), "objects"), key);
        const Json* lvls = ObjectField(*entity, "lvls");
        std::int64_t level = IntegerField(object, "l").value_or(1);
        // Climbs one level at a time and stops where the catalogue has no next one: from level 3
        // with `levels` 5 and a last level of 5, it ends at 5. At the last level already, the
        // object is still written and the result is true.
        for (std::int64_t raised = 0; raised < levels && lvls != nullptr && lvls->contains(std::to_string(level + 1));
             ++raised) {
            ++level;
        }
        object["l"] = level;
        const Json* reached = lvls != nullptr ? ObjectField(*lvls, std::to_string(level)) : nullptr;
        if (const auto slots = reached != nullptr ? IntegerField(*reached, "slots") : std::nullopt) {
            object["c"] = *slots;
        }
        // Written into the caller's answer at this object's own key, so other parts already in
        // that answer stay.
        RecordLookups::ChangedUser(answer, record)["maps"][home]["objects"][key] = object;
        return true;
    }
    return false;
}

std::optional<MapRules::Placement> MapRules::ReadPlacement(const Json& request, std::string& error)
{
    const auto object = request.find("obj");
    const auto areaId = Int32Field(request, "areaid");
    if (!areaId || object == request.end() || !object->is_object()) {
        error = "the command needs \"areaid\" and \"obj\"";
        return std::nullopt;
    }
    const auto id = Int32Field(*object, "id");
    const auto x = Int32Field(*object, "x");
    const auto y = Int32Field(*object, "y");
    // Ids must be positive because a negative one marks a removed row in the answers and in
    // HomeCopies.
    if (!id || *id <= 0 || !x || !y) {
        error = "\"obj\" needs a positive \"id\", \"x\" and \"y\"";
        return std::nullopt;
    }
    // Cells run from 0 to MAP_SIZE - 1, so 99 is the last valid coordinate and 100 is refused.
    if (*x < 0 || *y < 0 || *x >= MAP_SIZE || *y >= MAP_SIZE) {
        error = "the cell is off the map";
        return std::nullopt;
    }
    // A missing "eid" becomes 0 and is no error here, since Move takes the entity from the stored
    // row. Any "r" other than 1 means not rotated.
    return Placement{*areaId, *id, Int32Field(*object, "eid").value_or(0), *x, *y,
        IntegerField(*object, "r").value_or(0) == 1 ? 1 : 0};
}

// Entities are grouped in sections but looked up by id alone, so the first section with the id
// wins. The pointer leads into the catalogue, which this class holds by reference: the catalogue
// must outlive the rules object and any pointer taken from it.
const Json* MapRules::FindEntity(int entityId) const
{
    if (!_entities.is_object()) {
        return nullptr;
    }
    const std::string key = std::to_string(entityId);
    for (const auto& [section, entities] : _entities.items()) {
        if (entities.is_object() && entities.contains(key)) {
            return &entities[key];
        }
    }
    return nullptr;
}

// Without a first level or a price list the result is an empty array, which CanPay accepts as
// free.
Json MapRules::PriceOf(const Json& entity) const
{
    const auto levels = entity.find("lvls");
    if (levels == entity.end() || !levels->is_object() || !levels->contains("1")) {
        return Json::array();
    }
    const Json& first = (*levels)["1"];
    const auto price = first.find("it_bld");
    return price != first.end() && price->is_array() ? *price : Json::array();
}

// Appends without looking for the same id, so callers check with FindRow first. They also change
// `section` beforehand, because the answer copies it as it stands at this moment.
Json MapRules::PlaceRow(Json& record, const Placement& placement, const char* section)
{
    Json row = RowOf(placement.Id, placement.EntityId, placement.X, placement.Y, placement.Rotated);
    Rows(record, placement.AreaId).push_back(row);
    return Changed(record, {section}, placement.AreaId, Json::array({row}));
}

void MapRules::StoreFirstLevelSlots(Json& record, const Json& entity, const Placement& placement, Json& answer)
{
    const Json* levels = ObjectField(entity, "lvls");
    const Json* first = levels != nullptr ? ObjectField(*levels, "1") : nullptr;
    const auto slots = first != nullptr ? IntegerField(*first, "slots") : std::nullopt;
    // An entity without slots gets no "objects" entry at all; later readers take such an object as
    // level 1.
    if (!slots || *slots <= 0) {
        return;
    }
    const std::string key = std::to_string(placement.Id);
    Json& object = ObjectIn(ObjectIn(ObjectIn(ObjectIn(record, "maps"), MapKey(placement.AreaId)), "objects"), key);
    object["c"] = *slots;
    RecordLookups::ChangedUser(answer, record)["maps"][MapKey(placement.AreaId)]["objects"][key] = object;
}

// Looks up without creating anything, unlike Rows, so a refused command leaves no empty map
// behind. The pointer leads into the record's list and holds only until rows are added or erased.
Json* MapRules::FindRow(Json& record, int areaId, int objectId)
{
    const auto maps = record.find("maps");
    if (maps == record.end() || !maps->is_object() || !maps->contains(MapKey(areaId))) {
        return nullptr;
    }
    Json& map = (*maps)[MapKey(areaId)];
    if (!map.is_object() || !map.contains("map") || !map["map"].is_array()) {
        return nullptr;
    }
    for (auto& row : map["map"]) {
        if (row.is_array() && !row.empty() && row[0].is_number_integer() && row[0].get<int>() == objectId) {
            return &row;
        }
    }
    return nullptr;
}

Json MapRules::RemovePriceOf(int entityId) const
{
    const Json* entity = FindEntity(entityId);
    if (entity == nullptr) {
        return Json::array();
    }
    const Json levels = entity->value("lvls", Json::object());
    // The type is checked at each step because value() throws when called on something that is not
    // an object.
    const Json first = levels.is_object() ? levels.value("1", Json::object()) : Json::object();
    const Json price = first.is_object() ? first.value("it_rm", Json::array()) : Json::array();
    return price.is_array() ? price : Json::array();
}

bool MapRules::EraseObject(Json& record, int areaId, int objectId)
{
    const Json* row = FindRow(record, areaId, objectId);
    if (row == nullptr) {
        return false;
    }
    EraseRow(record, areaId, *row);
    return true;
}

void MapRules::EraseRow(Json& record, int areaId, const Json& row)
{
    Json& rows = Rows(record, areaId);
    for (auto it = rows.begin(); it != rows.end(); ++it) {
        // Compares addresses, not contents: `row` must be the element inside this map's own list,
        // as FindRow returns it. A copy with equal fields would match nothing and erase nothing.
        if (&*it == &row) {
            rows.erase(it);
            return;
        }
    }
}

Json& MapRules::Rows(Json& record, int areaId)
{
    Json& map = ObjectIn(ObjectIn(record, "maps"), MapKey(areaId));
    Json& rows = map["map"];
    if (!rows.is_array()) {
        rows = Json::array();
    }
    return rows;
}

// Builds the answer from the record as it is now, so it must be called after the edits. A named
// section the record lacks goes out as an empty object; `rows` are the touched rows alone, and the
// user is keyed by the uid from "info".
Json MapRules::Changed(const Json& record, std::initializer_list<const char*> sections, int areaId, const Json& rows)
{
    const std::string uid = TextField(record.value("info", Json::object()), "uid");
    Json user = Json::object();
    user["info"] = Json{{"uid", uid}};
    for (const char* section : sections) {
        user[section] = record.value(section, Json::object());
    }
    user["maps"] = Json{{MapKey(areaId), Json{{"map", rows}}}};
    Json users = Json::object();
    users[uid] = std::move(user);
    return Json{{"users", std::move(users)}};
}

} // namespace devserver
