#include "tools/devserver/StoryObjectRules.h"

#include <cstddef>
#include <optional>
#include <string>

namespace devserver {

namespace {

// An obstacle that is fully spent.
constexpr std::int64_t SPENT = -1;

Json& ChildObject(Json& parent, const std::string& key)
{
    Json& child = parent[key];
    if (!child.is_object()) {
        child = Json::object();
    }
    return child;
}

// The index of the object's row in the map's rows; none without one that names its entity.
std::optional<std::size_t> StoryRowIndex(const Json& map, std::int64_t objectId)
{
    const Json& rows = ArrayField(map, "map");
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const Json& row = rows[i];
        if (row.is_array() && row.size() >= 2 && row[0].is_number_integer() && row[1].is_number_integer()
            && row[0].get<std::int64_t>() == objectId) {
            return i;
        }
    }
    return std::nullopt;
}

void AddItems(Json& counts, const Json& items)
{
    for (const auto& entry : items) {
        const std::string id = std::to_string(IntegerField(entry, "id").value_or(0));
        counts[id] = IntegerField(counts, id).value_or(0) + IntegerField(entry, "cnt").value_or(0);
    }
}

} // namespace

std::string StoryObjectRules::ClosedReason(const Json& record, int areaId) const
{
    for (const auto& time : ArrayField(record, "story_times")) {
        if (IntegerField(time, "id").value_or(0) != areaId) {
            continue;
        }
        const std::int64_t now = _clock();
        if (IntegerField(time, "stm").value_or(0) > now) {
            return "the story has not started";
        }
        const std::int64_t end = IntegerField(time, "etm").value_or(0);
        if (end > 0 && end <= now) {
            return "the story has ended";
        }
    }
    return {};
}

Json StoryObjectRules::Remove(Json& record, const Json& request) const
{
    const auto areaId = IntegerField(request, "id");
    const auto objectId = IntegerField(request, "object_id");
    const auto energy = IntegerField(request, "energy");
    if (!areaId || !objectId || !energy || *energy < 0 || *areaId < 0 || *areaId > INT32_MAX) {
        return ErrorAnswer("story_object_remove needs \"id\", \"object_id\" and a story energy");
    }
    const int area = static_cast<int>(*areaId);
    if (const std::string reason = ClosedReason(record, area); !reason.empty()) {
        return ErrorAnswer(reason);
    }
    const std::string mapKey = std::to_string(area);
    const auto maps = record.find("maps");
    const bool hasMap = maps != record.end() && maps->is_object() && maps->contains(mapKey) && (*maps)[mapKey].is_object();
    const auto rowIndex = hasMap ? StoryRowIndex((*maps)[mapKey], *objectId) : std::nullopt;
    if (!rowIndex) {
        return ErrorAnswer("story_object_remove names no object of the island");
    }
    Json& map = (*maps)[mapKey];
    const Json entityId = map["map"][*rowIndex][1];
    const std::string entityKey = std::to_string(entityId.get<std::int64_t>());
    const Json& entities = _islands(area).value("entity", Json::object());
    const auto entity = entities.is_object() ? entities.find(entityKey) : entities.end();
    const std::int64_t needed = entity != entities.end() ? IntegerField(*entity, "energy").value_or(-1) : -1;
    if (needed < 0) {
        return ErrorAnswer("the object cannot be cleared");
    }
    const std::string objectKey = std::to_string(*objectId);
    Json& object = ChildObject(ChildObject(map, "objects"), objectKey);
    const std::int64_t spent = IntegerField(object, "enrg").value_or(0);
    if (spent == SPENT) {
        return ErrorAnswer("the object is cleared already");
    }
    Json& info = ChildObject(record, "info");
    const std::int64_t held = IntegerField(info, "energy").value_or(0);
    if (held < *energy) {
        return ErrorAnswer("not enough story energy");
    }

    info["energy"] = held - *energy;
    const bool cleared = spent + *energy >= needed;
    object["enrg"] = cleared ? SPENT : spent + *energy;
    Json changedMap = Json{{"objects", Json{{objectKey, Json{{"enrg", object["enrg"]}}}}}};
    Json user = Json{{"info", Json{{"uid", TextField(info, "uid")}, {"energy", info["energy"]}}}};
    if (cleared) {
        const Json outItems = object.contains("out_items") ? ArrayField(object, "out_items") : ArrayField(*entity, "out_items");
        Json& areaItems = ChildObject(ChildObject(record, "story_items"), mapKey);
        AddItems(areaItems, outItems);
        user["story_items"] = Json{{mapKey, areaItems}};
        // A catalogue flag is set only by 1.
        const bool staysAfter = IntegerField(*entity, "not_remove_after").value_or(0) == 1
            || TextField(*entity, "not_remove_after") == "1";
        if (!staysAfter) {
            changedMap["map"] = Json::array({Json::array({-*objectId, entityId})});
            map["map"].erase(*rowIndex);
            map["objects"].erase(objectKey);
        }
    }
    user["maps"] = Json{{mapKey, std::move(changedMap)}};
    Json users = Json::object();
    users[TextField(info, "uid")] = std::move(user);
    return Json{{"users", std::move(users)}};
}

} // namespace devserver
