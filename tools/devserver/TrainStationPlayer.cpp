/*
 * Prepares a player record for the train by raising the level and putting a built station on the
 * farm. The level is raised even when the entities hold no station.
 */
#include "tools/devserver/TrainStationPlayer.h"

#include <algorithm>
#include <cstdint>
#include <optional>
#include <string>

namespace devserver {
namespace {

// The first entity with the station's model name decides, and its numeric "id" is what map rows
// refer to.
std::optional<std::int64_t> StationEntity(const Json& entities)
{
    if (!entities.is_object()) {
        return std::nullopt;
    }
    for (const auto& [kind, section] : entities.items()) {
        if (!section.is_object()) {
            continue;
        }
        for (const auto& [id, entity] : section.items()) {
            if (entity.is_object() && TextField(entity, "#id") == TrainStationPlayer::STATION_MODEL) {
                return IntegerField(entity, "id");
            }
        }
    }
    return std::nullopt;
}

} // namespace

void TrainStationPlayer::Apply(Json& player, const Json& settings, const Json& entities)
{
    Json& info = player["info"];
    const std::int64_t level = IntegerField(info, "level").value_or(1);
    info["level"] = std::max(level, IntegerField(settings, TRAIN_LEVEL).value_or(1));
    const auto station = StationEntity(entities);
    if (!station) {
        return;
    }
    Json& farm = player["maps"]["1"];
    Json& rows = farm["map"];
    if (!rows.is_array()) {
        rows = Json::array();
    }
    // Rows hold the entity id in second place, so a station is found wherever it stands and a
    // second run adds none.
    const bool placed = std::any_of(rows.begin(), rows.end(),
        [&](const Json& row) { return row.is_array() && row.size() > 1 && row[1] == Json(*station); });
    if (placed) {
        return;
    }
    // The row and the "objects" entry share object id 960, which ties the built level to this
    // station.
    rows.push_back(Json::array({STATION_ID, *station, STATION_X, STATION_Y, 0}));
    farm["objects"][std::to_string(STATION_ID)] = {{"l", BUILT_LEVEL}};
}

} // namespace devserver
