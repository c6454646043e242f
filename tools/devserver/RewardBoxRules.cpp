/*
 * Opens a reward box in two stages: the checks on the request come first, and only then is the
 * record changed, by removing the map row and adding the drop. The answer is built last, from the
 * changed record.
 */
#include "tools/devserver/RewardBoxRules.h"

#include "tools/devserver/HeldItems.h"
#include "tools/devserver/RecordLookups.h"
#include "tools/devserver/SawmillRules.h"

#include <limits>
#include <string>

namespace devserver {

namespace {

constexpr const char* RewardBoxType = "rewardbox";

// The box's drop: the first level's removal drop.
std::int64_t BoxDrop(const Json& entity)
{
    // A level table that is missing or no object leaves the drop id at 0.
    const Json levels = entity.value("lvls", Json::object());
    const Json first = levels.is_object() ? levels.value("1", Json::object()) : Json::object();
    return IntegerField(first, "rmdrop1").value_or(0);
}

} // namespace

Json RewardBoxRules::Open(Json& record, const Json& request) const
{
    const auto areaId = IntegerField(request, "areaid");
    const auto id = IntegerField(request, "id");
    constexpr auto most = std::numeric_limits<int>::max();
    // The bounds make the casts to int below lossless; area 0 is accepted, while an object id
    // starts at 1.
    const bool readable = areaId && id && *areaId >= 0 && *areaId <= most && *id > 0 && *id <= most;
    const auto entityId = readable ? RecordLookups::RowEntity(record, static_cast<int>(*areaId), static_cast<int>(*id))
                                   : std::nullopt;
    const Json* entity = entityId ? RecordLookups::EntityById(_catalogue.Entities, *entityId) : nullptr;
    if (entity == nullptr || TextField(*entity, "type") != RewardBoxType) {
        return ErrorAnswer("objreward names no reward box of the map");
    }
    Json& rows = record["maps"][std::to_string(*areaId)]["map"];
    for (auto row = rows.begin(); row != rows.end(); ++row) {
        // The first element of a row is compared with the object id, and an empty row has none to
        // compare. erase invalidates the iterator, so the loop must end there.
        if (row->is_array() && !row->empty() && (*row)[0] == Json(*id)) {
            rows.erase(row);
            break;
        }
    }
    Json drop = RecordLookups::DropItems(_catalogue.Drops, BoxDrop(*entity));
    // SetAside works on the drop before AddAll gives it to the player, and its result decides
    // whether the sawmill's keys join the answer.
    const Json setAside = SawmillRules::SetAside(record, drop, _catalogue.Items, _catalogue.Entities);
    HeldItems::AddAll(record, drop, 1);
    Json answer = setAside.empty() ? RecordLookups::ChangedSections(record, {"items"})
                                   : RecordLookups::ChangedSections(record, {"items", "sawmillitems"});
    // "items" already counts the drop: the client only shows it, or it would add it a second time.
    answer["drop"] = Json::array({Json{{"action", "objreward"}, {"obj_id", *id}, {"drop", drop}, {"show", true}}});
    if (!setAside.empty()) {
        answer["drop_sawmill"] = setAside;
    }
    return answer;
}

} // namespace devserver
