/*
 * Answers area commands by looking the requested area up in the catalogues, then returning either
 * an error answer or the affected sections under the record owner's uid. Init and End form a cycle
 * held in "story_data": Init sets the status that End insists on, and End replaces it. Both finish
 * their checks before the first write, which keeps a refusal from leaving a half-changed record.
 * Area ids arrive as numbers but key the catalogues and the record as text, hence the conversions.
 */
#include "tools/devserver/StoryRules.h"

#include "tools/devserver/HeldItems.h"

#include <string>
#include <utility>

namespace devserver {

namespace {

// Types 1 and 3 can run a story (IslandOf), and types 2, 4 and 3 can be furnished (SeedEstateMap),
// so a party island is in both sets.
constexpr std::int64_t IslandAreaType = 1;
constexpr std::int64_t EstateAreaType = 2;
constexpr std::int64_t Estate2AreaType = 4;
constexpr std::int64_t PartyIslandAreaType = 3;
constexpr const char* StoryActive = "active";
constexpr const char* StoryEnded = "end";

std::string RecordUid(const Json& record) { return TextField(record.value("info", Json::object()), "uid"); }

// The answer's user section of the record's owner, with `sections` of the record.
Json StoryUserAnswer(const Json& record, Json user)
{
    const std::string uid = RecordUid(record);
    user["info"] = {{"uid", uid}};
    Json users = Json::object();
    users[uid] = std::move(user);
    return Json{{"users", std::move(users)}};
}

// An area without an entry, or a record without "story_data", yields no text, which equals neither
// status: Init then lets the story start and End refuses it.
std::string StoryStatus(const Json& record, const std::string& areaKey)
{
    const Json* data = ObjectField(record, "story_data");
    const Json* area = data != nullptr ? ObjectField(*data, areaKey) : nullptr;
    return area != nullptr ? TextField(*area, "s") : std::string();
}

bool IsCatalogueArea(const Json& areas, std::int64_t areaId)
{
    return areas.is_object() && ObjectField(areas, std::to_string(areaId)) != nullptr;
}

} // namespace

const Json* StoryRules::IslandOf(std::int64_t areaId) const
{
    const Json* area = ObjectField(_catalogues.Areas, std::to_string(areaId));
    // A party's island starts and ends its story as a story island does.
    const auto type = area != nullptr ? IntegerField(*area, "type") : std::nullopt;
    // An unknown area leaves the optional empty, which compares unequal to both constants, so it
    // is refused here too.
    if (type != IslandAreaType && type != PartyIslandAreaType) {
        return nullptr;
    }
    return ObjectField(_catalogues.Locations, std::to_string(areaId));
}

// No time window counts as open, as for the island's objects.
bool StoryRules::IsOpen(const Json& record, std::int64_t areaId) const
{
    const std::int64_t now = _now();
    // The first row with the area's id decides; later rows for it are not read. The start is
    // inclusive and the end exclusive: with stm 100 and etm 200 the island is open from 100
    // through 199. A missing or zero etm never closes it.
    for (const Json& time : ArrayField(record, "story_times")) {
        if (IntegerField(time, "id") != areaId) {
            continue;
        }
        const std::int64_t start = IntegerField(time, "stm").value_or(0);
        const std::int64_t end = IntegerField(time, "etm").value_or(0);
        return start <= now && (end <= 0 || now < end);
    }
    return true;
}

Json StoryRules::GetMap(const Json& owner, const Json& request) const
{
    const auto areaId = IntegerField(request, "id");
    if (!areaId || !IsCatalogueArea(_catalogues.Areas, *areaId)) {
        return ErrorAnswer("getmap names no area of the catalogue");
    }
    const std::string areaKey = std::to_string(*areaId);
    const Json* maps = ObjectField(owner, "maps");
    const Json* map = maps != nullptr ? ObjectField(*maps, areaKey) : nullptr;
    Json user = Json::object();
    // An area with no stored map is answered with empty rows instead of an error, and nothing is
    // written to the owner.
    user["maps"][areaKey] = map != nullptr ? *map : Json{{"map", Json::array()}};
    return StoryUserAnswer(owner, std::move(user));
}

bool StoryRules::SeedEstateMap(Json& record, const Json& request) const
{
    const auto areaId = IntegerField(request, "id");
    const Json* area = areaId ? ObjectField(_catalogues.Areas, std::to_string(*areaId)) : nullptr;
    const auto type = area != nullptr ? IntegerField(*area, "type") : std::nullopt;
    if (type != EstateAreaType && type != Estate2AreaType && type != PartyIslandAreaType) {
        return false;
    }
    const std::string areaKey = std::to_string(*areaId);
    const Json* maps = ObjectField(record, "maps");
    const Json* file = ObjectField(_catalogues.Locations, areaKey);
    // An existing map is left alone, so a second call for the same area returns false and the
    // player's changes stay.
    if ((maps != nullptr && ObjectField(*maps, areaKey) != nullptr) || file == nullptr || !file->contains("map")) {
        return false;
    }
    const Json* objects = ObjectField(*file, "objects");
    const Json* seed = ObjectField(*file, "seed_record");
    // The seed record is copied first so that the file's own "map" and "objects" replace keys of
    // the same name in it.
    Json map = seed != nullptr ? *seed : Json::object();
    map["map"] = ArrayField(*file, "map");
    map["objects"] = objects != nullptr ? *objects : Json::object();
    record["maps"][areaKey] = std::move(map);
    return true;
}

Json StoryRules::Init(Json& record, const Json& request) const
{
    const auto areaId = IntegerField(request, "id");
    const Json* island = areaId ? IslandOf(*areaId) : nullptr;
    if (island == nullptr) {
        return ErrorAnswer("story_init names no island with a data file");
    }
    const std::string areaKey = std::to_string(*areaId);
    // Only a running story blocks the start here; one that has ended can be started again, and its
    // old map is then replaced.
    if (StoryStatus(record, areaKey) == StoryActive) {
        return ErrorAnswer("story_init: the island's story runs already");
    }
    if (!IsOpen(record, *areaId)) {
        return ErrorAnswer("story_init: the island's time is not open");
    }
    record["maps"][areaKey] = {{"map", island->contains("map") ? ArrayField(*island, "map") : Json::array()},
        {"objects", Json::object()}};
    record["story_data"][areaKey] = {{"s", StoryActive}};
    // contains is asked first because operator[] on a mutable record would insert a null
    // "story_items".
    if (Json* items = record.contains("story_items") ? &record["story_items"] : nullptr; items != nullptr && items->is_object()) {
        items->erase(areaKey);
    }
    // The rows are not answered: the client reads the island's own catalogue
    // first and asks for them with "getmap", so it can place every object.
    Json user = Json::object();
    user["story_data"][areaKey] = record["story_data"][areaKey];
    return StoryUserAnswer(record, std::move(user));
}

Json StoryRules::End(Json& record, const Json& request) const
{
    const auto areaId = IntegerField(request, "id");
    const Json* island = areaId ? IslandOf(*areaId) : nullptr;
    if (island == nullptr) {
        return ErrorAnswer("story_end names no island with a data file");
    }
    const std::string areaKey = std::to_string(*areaId);
    // This check makes the drop payable once per start: a repeated call finds the status "end".
    // The time window is not consulted, so a story begun in time can still be ended after it
    // closes.
    if (StoryStatus(record, areaKey) != StoryActive) {
        return ErrorAnswer("story_end: the island's story does not run");
    }
    const Json drop = ArrayField(*island, "end_drop");
    record["story_data"][areaKey]["s"] = StoryEnded;
    if (Json* items = record.contains("story_items") ? &record["story_items"] : nullptr; items != nullptr && items->is_object()) {
        items->erase(areaKey);
    }
    HeldItems::AddAll(record, drop, 1);
    // The client adds the end's drop to its counts itself, so the answer
    // leaves "items" out: counts sent with it would be counted twice.
    Json user = Json::object();
    user["story_data"][areaKey] = record["story_data"][areaKey];
    Json answer = StoryUserAnswer(record, std::move(user));
    if (!drop.empty()) {
        answer["drop"] = Json::array({{{"action", "story_end"}, {"drop", drop}, {"add", true}}});
    }
    return answer;
}

} // namespace devserver
