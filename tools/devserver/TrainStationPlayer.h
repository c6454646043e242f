#pragma once
// With `--train-station on` the record new players start with has reached the
// train's level ("level_need_train" of the catalogue's "sett.json") and holds
// the railway station, built, on the farm beside the train's row, so that a
// player can tap it and fill the train the server makes.

#include "tools/devserver/JsonFields.h"

namespace devserver {

class TrainStationPlayer {
public:
    static constexpr const char* TRAIN_LEVEL = "level_need_train";
    static constexpr const char* STATION_MODEL = "RailwayStation";
    // The station's object id and origin cell: it covers 21..23 x 77..78,
    // beside the train's row 79 and in the farm's first view.
    static constexpr int STATION_ID = 960;
    static constexpr int STATION_X = 21;
    static constexpr int STATION_Y = 77;
    // Level 1 is the ruin the player repairs; the station works from level 2.
    static constexpr int BUILT_LEVEL = 2;

    // `settings` is "sett.json", `entities` "entity.json"; a player above the
    // level keeps theirs, a farm with a station keeps it, and a catalogue
    // without the station places none.
    static void Apply(Json& player, const Json& settings, const Json& entities);
};

} // namespace devserver
