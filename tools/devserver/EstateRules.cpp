/*
 * Carries out the commands on the player's two kinds of estate: building and skin levels,
 * speed-ups, unlocks, object states, viewed marks and stored keys. Commands that name an area pass
 * WrongArea first, which makes the later area lookups valid; SpeedUp and SetKeyOn name none and
 * search the player's maps. An object id leads through the map's rows to an entity, and the entity
 * to its levels in the catalogue. Changes are written into the record in place, and the answer
 * repeats the changed parts. SetLevelOn starts a timed build through "tm", and SpeedUp ends it.
 */
#include "tools/devserver/EstateRules.h"

#include "tools/devserver/HeldItems.h"
#include "tools/devserver/RecordLookups.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <optional>
#include <vector>

namespace devserver {

namespace {

// Indexing creates what is missing, so callers first make sure that the player has the map.
Json& MapOf(Json& record, int areaId) { return record["maps"][std::to_string(areaId)]; }

// An object can stand in the map's rows without a record of its own, so one is made on first use.
// Call it only with an id already found in the rows, or it would add a record for an object the
// estate lacks. The reference points into the player's record.
Json& ObjectRecord(Json& map, std::int64_t objectId)
{
    Json& objects = map["objects"];
    if (!objects.is_object()) {
        objects = Json::object();
    }
    Json& object = objects[std::to_string(objectId)];
    if (!object.is_object()) {
        object = Json::object();
    }
    return object;
}

// Adds the id to the list under `key` unless it holds it; a member of another type is replaced.
void AddOnce(Json& owner, const char* key, std::int64_t id)
{
    Json& list = owner[key];
    if (!list.is_array()) {
        list = Json::array();
    }
    // The search keeps the list free of repeats and in the order of first adding, so sending the
    // same id again changes nothing.
    if (std::find(list.begin(), list.end(), Json(id)) == list.end()) {
        list.push_back(id);
    }
}

// The integers of the request's list; none when it is missing or holds anything else.
std::optional<std::vector<std::int64_t>> IdList(const Json& request, const char* key)
{
    const auto found = request.find(key);
    if (found == request.end() || !found->is_array()) {
        return std::nullopt;
    }
    std::vector<std::int64_t> ids;
    for (const Json& id : *found) {
        // One wrong entry rejects the whole list, so callers never apply half of it. An empty list
        // is valid and differs from nullopt.
        if (!id.is_number_integer()) {
            return std::nullopt;
        }
        ids.push_back(id.get<std::int64_t>());
    }
    return ids;
}

// The cast does not check the range: call it after WrongArea, which admits only ids from 0 to
// INT32_MAX.
int AreaOf(const Json& request) { return static_cast<int>(IntegerField(request, "area_id").value_or(0)); }

// The request's "object_id" when the estate's map has a row of it.
std::optional<std::int64_t> MapObjectId(const Json& record, const Json& request)
{
    const auto objectId = IntegerField(request, "object_id");
    // The range is tested before the cast, since an id such as 4294967297 could otherwise turn
    // into 1 and match another object.
    if (!objectId || *objectId < INT32_MIN || *objectId > INT32_MAX
        || !RecordLookups::RowEntity(record, AreaOf(request), static_cast<int>(*objectId))) {
        return std::nullopt;
    }
    return objectId;
}

// The object's level now: its "lvl", else the entity's smallest level.
std::optional<std::int64_t> CurrentLevel(const Json& object, const Json& levels)
{
    if (const auto level = IntegerField(object, "lvl")) {
        return level;
    }
    std::optional<std::int64_t> smallest;
    for (const auto& [key, level] : levels.items()) {
        // Keys are compared as numbers because their text order differs: "10" sorts before "9",
        // yet 9 is the smaller level. An entity without levels gives nullopt.
        const std::int64_t id = std::atoll(key.c_str());
        smallest = smallest ? std::min(*smallest, id) : id;
    }
    return smallest;
}

// The entity's level of that id; null when either is unknown.
const Json* LevelOf(const Json* entity, std::optional<std::int64_t> levelId)
{
    const Json* levels = entity != nullptr ? ObjectField(*entity, "lvls") : nullptr;
    return levels != nullptr && levelId ? ObjectField(*levels, std::to_string(*levelId)) : nullptr;
}

// Catalogue flags are written as 1 or as true.
bool Flag(const Json& record, const char* key)
{
    return BoolField(record, key) || IntegerField(record, key).value_or(0) == 1;
}

bool Lists(const Json& list, std::int64_t id) { return std::find(list.begin(), list.end(), Json(id)) != list.end(); }

Json ObjectAnswer(const Json& record, int areaId, std::int64_t objectId, const Json& object, bool withItems)
{
    Json answer = Json::object();
    Json& user = RecordLookups::ChangedUser(answer, record);
    user["maps"][std::to_string(areaId)]["objects"][std::to_string(objectId)] = object;
    // Items are sent whole, and only by commands that may change them.
    if (withItems) {
        user["items"] = record.value("items", Json::object());
    }
    return answer;
}

// The part of a whole build's price that the time left asks for, in single precision as the client counts it.
std::int64_t SpeedUpCost(std::int64_t timeLeft, std::int64_t price, std::int64_t buildTime)
{
    // A finished build costs nothing, and a level without a build time would otherwise divide by
    // zero.
    if (buildTime <= 0 || timeLeft <= 0) {
        return 0;
    }
    // With 90 seconds left of 3600 and a price of 50, the share is 1.25 and the cost 2. Rounding
    // up means that a positive price costs at least 1 while time is left. The product is formed
    // before the division; another order or precision could round to a different count.
    return static_cast<std::int64_t>(
        std::ceil(static_cast<float>(timeLeft) * static_cast<float>(price) / static_cast<float>(buildTime)));
}

} // namespace

// An empty text means that the area fits; otherwise the text is the reason for the error answer.
std::string EstateRules::WrongArea(std::int64_t kind, const Json& record, const Json& request) const
{
    const auto areaId = IntegerField(request, "area_id");
    if (!areaId || *areaId < 0 || *areaId > INT32_MAX) {
        return "the command needs an \"area_id\"";
    }
    const Json* area = ObjectField(_areas, std::to_string(*areaId));
    if (area == nullptr || IntegerField(*area, "type").value_or(0) != kind) {
        return kind == FIRST ? "the area is not the first estate" : "the area is not the second estate";
    }
    // Checking the map here lets the commands use MapOf without creating an empty map for an
    // estate the player does not have.
    const Json* maps = ObjectField(record, "maps");
    if (maps == nullptr || ObjectField(*maps, std::to_string(*areaId)) == nullptr) {
        return "the player has no map of the estate";
    }
    return {};
}

// The object id names one placed object, the entity id its kind in the catalogue; the row in the
// player's map links them. Null comes back when a link is missing or the id does not fit an int.
const Json* EstateRules::EntityOf(const Json& record, int areaId, std::int64_t objectId) const
{
    if (objectId < INT32_MIN || objectId > INT32_MAX) {
        return nullptr;
    }
    const auto entityId = RecordLookups::RowEntity(record, areaId, static_cast<int>(objectId));
    const Json* entities = entityId ? ObjectField(_estates(areaId), "entity") : nullptr;
    return entities != nullptr ? ObjectField(*entities, std::to_string(*entityId)) : nullptr;
}

Json EstateRules::SetLevelOn(std::int64_t kind, Json& record, const Json& request) const
{
    if (const std::string reason = WrongArea(kind, record, request); !reason.empty()) {
        return ErrorAnswer(reason);
    }
    const int areaId = AreaOf(request);
    const auto objectId = IntegerField(request, "object_id");
    const auto levelId = IntegerField(request, "object_level");
    const Json* entity = objectId ? EntityOf(record, areaId, *objectId) : nullptr;
    const Json* level = LevelOf(entity, levelId);
    // A level is found only when both ids were given, so this test also covers the uses of
    // *objectId and *levelId below.
    if (level == nullptr) {
        return ErrorAnswer("the estate has no such object or level");
    }
    Json& object = ObjectRecord(MapOf(record, areaId), *objectId);
    // Only a "tm" still ahead blocks the change. A build whose time has passed needs no closing
    // command before the next level.
    if (IntegerField(object, "tm").value_or(0) > _clock()) {
        return ErrorAnswer("a build runs on the object");
    }
    const auto current = CurrentLevel(object, *ObjectField(*entity, "lvls"));
    const Json* currentLevel = LevelOf(entity, current);
    // The level must be listed in the current level's "next_lvls", so levels cannot be skipped,
    // and the catalogue decides which skins can follow each other.
    if (currentLevel == nullptr || !Lists(ArrayField(*currentLevel, "next_lvls"), *levelId)) {
        return ErrorAnswer("the level does not follow the object's level");
    }
    // UnlockOn fills "unlk"; a locked level is for sale only after its id is in that list.
    if (Flag(*level, "locked") && !Lists(ArrayField(object, "unlk"), *levelId)) {
        return ErrorAnswer("the skin is locked");
    }
    const Json& price = ArrayField(*level, "in_it");
    if (!HeldItems::HoldsAll(record, price)) {
        return ErrorAnswer("not enough items");
    }

    // From here on nothing is refused, so the price, the gains and the new level are stored
    // together.
    HeldItems::AddAll(record, price, -1);
    // What the level gives (the estate's experience among it) comes with the purchase.
    HeldItems::AddAll(record, ArrayField(*level, "out_it"), 1);
    // The new level is stored at the purchase, even while its build still runs; "tm" and "tmlvl"
    // tell that it is not finished. Going from level 1 to 2 at 1000 with a timer of 600 stores
    // "lvl" 2, "tm" 1600 and "tmlvl" 1.
    object["lvl"] = *levelId;
    AddOnce(object, "lvls", *levelId);
    if (const std::int64_t buildTime = IntegerField(*level, "timer").value_or(0); buildTime > 0) {
        object["tm"] = _clock() + buildTime;
        object["tmlvl"] = *current;
    } else {
        // A level without a timer is complete at once, so marks of an earlier build must not stay
        // beside it.
        object.erase("tm");
        object.erase("tmlvl");
    }
    return ObjectAnswer(record, areaId, *objectId, object, true);
}

Json EstateRules::SpeedUp(Json& record, const Json& request) const
{
    const auto objectId = IntegerField(request, "object_id");
    const Json* maps = ObjectField(record, "maps");
    if (!objectId || maps == nullptr) {
        return ErrorAnswer("estate_speed_up needs an \"object_id\"");
    }
    // The command names no area: the build is looked for on the player's estates.
    std::optional<int> areaId;
    for (const auto& [key, map] : maps->items()) {
        const Json* area = ObjectField(_areas, key);
        const std::int64_t type = area != nullptr ? IntegerField(*area, "type").value_or(0) : 0;
        // Object ids are looked up per map, so areas of other types are left out: the same id
        // there would mean another object.
        const Json* objects = (type == FIRST || type == SECOND) ? ObjectField(map, "objects") : nullptr;
        const Json* object = objects != nullptr ? ObjectField(*objects, std::to_string(*objectId)) : nullptr;
        // The test is for a "tm" above 0, not one still ahead, so a build that has just run out is
        // found too and costs 0. The first match ends the search.
        if (object != nullptr && IntegerField(*object, "tm").value_or(0) > 0) {
            areaId = std::atoi(key.c_str());
            break;
        }
    }
    const Json* entity = areaId ? EntityOf(record, *areaId, *objectId) : nullptr;
    if (entity == nullptr) {
        return ErrorAnswer("no build runs on the object");
    }
    Json& object = ObjectRecord(MapOf(record, *areaId), *objectId);
    // "lvl" already holds the level being built, so its timer and price are the ones that apply.
    const Json* level = LevelOf(entity, IntegerField(object, "lvl"));
    const Json* speedUp = level != nullptr ? ObjectField(*level, "speed_up") : nullptr;
    const bool watched = IntegerField(request, "adp_id").has_value();
    Json price = Json::array();
    // The price stays empty for a watched advert or a level without "speed_up", and then nothing
    // is taken.
    if (speedUp != nullptr && !watched) {
        // The time left is held at 0 or more, as "tm" may already lie in the past. With 150
        // seconds left of 600 and a "cnt" of 12, the cost is 3.
        const std::int64_t timeLeft = std::max<std::int64_t>(0, IntegerField(object, "tm").value_or(0) - _clock());
        const std::int64_t cost = SpeedUpCost(
            timeLeft, IntegerField(*speedUp, "cnt").value_or(0), IntegerField(*level, "timer").value_or(0));
        price.push_back(Json{{"id", IntegerField(*speedUp, "id").value_or(0)}, {"cnt", cost}});
    }
    if (!HeldItems::HoldsAll(record, price)) {
        return ErrorAnswer("not enough items");
    }

    HeldItems::AddAll(record, price, -1);
    // A 0 reads as finished in SetLevelOn and in the search above, so a repeated speed-up is
    // refused. It is stored instead of erased, so the answer names the new value.
    object["tm"] = 0;
    object.erase("tmlvl");
    return ObjectAnswer(record, *areaId, *objectId, object, true);
}

// The unlock is asked for by entity, not by object: every object of that entity on the map gets
// the skin in its "unlk" list. It only opens the skin; SetLevelOn still has to buy it.
Json EstateRules::UnlockOn(std::int64_t kind, Json& record, const Json& request) const
{
    if (const std::string reason = WrongArea(kind, record, request); !reason.empty()) {
        return ErrorAnswer(reason);
    }
    const int areaId = AreaOf(request);
    const auto entityId = IntegerField(request, "e");
    const auto levelId = IntegerField(request, "lvl");
    const Json* entities = ObjectField(_estates(areaId), "entity");
    const Json* entity = entities != nullptr && entityId ? ObjectField(*entities, std::to_string(*entityId)) : nullptr;
    const Json* level = LevelOf(entity, levelId);
    if (level == nullptr || !Flag(*level, "locked")) {
        return ErrorAnswer("the entity has no such locked skin");
    }
    Json& map = MapOf(record, areaId);
    // The ids are gathered before a record is touched: ObjectRecord may add "objects" to the same
    // map whose rows are being read, and an entity without objects can still be refused with
    // nothing changed.
    std::vector<std::int64_t> objectIds;
    for (const Json& row : ArrayField(map, "map")) {
        // A row starts with the object id and the entity id. The type and size tests come first so
        // that a malformed row is passed over and not indexed.
        if (row.is_array() && row.size() > 1 && row[0].is_number_integer() && row[1] == Json(*entityId)) {
            objectIds.push_back(row[0].get<std::int64_t>());
        }
    }
    if (objectIds.empty()) {
        return ErrorAnswer("the estate has no object of the entity");
    }

    Json answer = Json::object();
    // One answer collects all the changed objects, each with its full record.
    Json& changed = RecordLookups::ChangedUser(answer, record)["maps"][std::to_string(areaId)]["objects"];
    for (std::int64_t objectId : objectIds) {
        Json& object = ObjectRecord(map, objectId);
        AddOnce(object, "unlk", *levelId);
        changed[std::to_string(objectId)] = object;
    }
    return answer;
}

Json EstateRules::SetStateOn(std::int64_t kind, Json& record, const Json& request) const
{
    if (const std::string reason = WrongArea(kind, record, request); !reason.empty()) {
        return ErrorAnswer(reason);
    }
    const int areaId = AreaOf(request);
    const auto objectId = MapObjectId(record, request);
    const auto state = IntegerField(request, "state");
    // The state must fit 32 bits; beyond that its value is stored as sent, without a look at the
    // catalogue or the former state.
    if (!objectId || !state || *state < INT32_MIN || *state > INT32_MAX) {
        return ErrorAnswer("the command needs an object of the estate and a \"state\"");
    }
    Json& object = ObjectRecord(MapOf(record, areaId), *objectId);
    object["st"] = *state;
    return ObjectAnswer(record, areaId, *objectId, object, false);
}

Json EstateRules::ViewObjectOn(std::int64_t kind, Json& record, const Json& request) const
{
    if (const std::string reason = WrongArea(kind, record, request); !reason.empty()) {
        return ErrorAnswer(reason);
    }
    const int areaId = AreaOf(request);
    const auto objectId = MapObjectId(record, request);
    const auto skins = IdList(request, "skins");
    // Both parts are checked before ObjectRecord, so a refused request leaves no new object record
    // behind.
    if (!objectId || !skins) {
        return ErrorAnswer("the command needs an object of the estate and its \"skins\"");
    }
    Json& object = ObjectRecord(MapOf(record, areaId), *objectId);
    // Skins already marked as viewed are passed over, so the client may send its full list each
    // time.
    for (std::int64_t skin : *skins) {
        AddOnce(object, "view_skin", skin);
    }
    return ObjectAnswer(record, areaId, *objectId, object, false);
}

Json EstateRules::ViewRegionsOn(std::int64_t kind, Json& record, const Json& request) const
{
    if (const std::string reason = WrongArea(kind, record, request); !reason.empty()) {
        return ErrorAnswer(reason);
    }
    const auto regions = IdList(request, "regions");
    if (!regions) {
        return ErrorAnswer("the command needs its \"regions\"");
    }
    const int areaId = AreaOf(request);
    Json& map = MapOf(record, areaId);
    // The list is made even when the request names no region, so the answer below always has one
    // to send.
    if (!map["view_reg"].is_array()) {
        map["view_reg"] = Json::array();
    }
    for (std::int64_t region : *regions) {
        AddOnce(map, "view_reg", region);
    }
    Json answer = Json::object();
    // The whole list goes back, not only the regions added now.
    RecordLookups::ChangedUser(answer, record)["maps"][std::to_string(areaId)]["view_reg"] = map["view_reg"];
    return answer;
}

std::optional<int> EstateRules::EstateMapOf(std::int64_t kind, const Json& record) const
{
    const Json* maps = ObjectField(record, "maps");
    if (maps == nullptr) {
        return std::nullopt;
    }
    for (const auto& [areaKey, map] : maps->items()) {
        const Json* area = ObjectField(_areas, areaKey);
        // The area's type in the catalogue decides, since the record's own maps are known only by
        // id. The first map of the kind is taken, and nullopt means that the player has none.
        if (map.is_object() && area != nullptr && IntegerField(*area, "type").value_or(0) == kind) {
            return std::atoi(areaKey.c_str());
        }
    }
    return std::nullopt;
}

Json EstateRules::SetKeyOn(std::int64_t kind, Json& record, const Json& request) const
{
    const std::string key = TextField(request, "key");
    // An empty key is refused because the text becomes a member name in the map's "key" object.
    if (key.empty()) {
        return ErrorAnswer("the command needs a \"key\"");
    }
    const std::optional<int> areaId = EstateMapOf(kind, record);
    if (!areaId) {
        return ErrorAnswer("the player has no map of the estate");
    }
    Json& map = MapOf(record, *areaId);
    if (!map["key"].is_object()) {
        map["key"] = Json::object();
    }
    // A key used before gets the new value, while the others stay. The answer then carries the
    // complete "key" object.
    map["key"][key] = TextField(request, "value");
    Json answer = Json::object();
    RecordLookups::ChangedUser(answer, record)["maps"][std::to_string(*areaId)]["key"] = map["key"];
    return answer;
}

} // namespace devserver
