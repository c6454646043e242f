#pragma once
// What every story location's data file holds: its quests and scripts, size,
// start point, main character, clouds, sounds, balloon and asset catalogue.
// The farm editor writes it back, leaving out what it does not set.

#include "Network/Queries/Nullable.h"
#include "Network/Queries/ServerObjects/Data/DataResponse.h"

#include "engine/json/Mapper.h"

#include <optional>
#include <string>
#include <vector>

struct BaseLocationData : DataResponse {
    // Area id of the location.
    int Id = 0;
    // Read by the quest collection.
    engine::json::Value Quests;
    // Read by the character script collection.
    engine::json::Value Scripts;
    // In tiles.
    int Width = 0;
    int Height = 0;
    // x, y.
    std::optional<std::vector<int>> StarPosition;
    std::string MainPers;
    int Version = 0;
    std::optional<std::vector<std::string>> Clouds;
    // Cloud names per region number.
    std::optional<engine::json::OrderedMap<int, std::vector<std::string>>> CloudsByRegion;
    // Written as null when unset.
    Nullable<std::string> AreaMusic;
    Nullable<std::string> AreaAtmosphere;
    std::string BalloonModelId;
    // Id of the location's asset catalogue.
    int Catalog = 0;
};

template <>
struct engine::json::Mapping<BaseLocationData> {
    using T = BaseLocationData;
    static constexpr auto Fields = std::tuple_cat(Mapping<DataResponse>::Fields,
        std::make_tuple(
            Field("id", &T::Id),
            Field("quests", &T::Quests),
            Field("scripts", &T::Scripts),
            Field("width", &T::Width).OmitDefault(),
            Field("height", &T::Height).OmitDefault(),
            Field("start", &T::StarPosition),
            Field("main_pers", &T::MainPers).OmitDefault(),
            Field("ver", &T::Version).OmitDefault(),
            Field("clouds", &T::Clouds),
            Field("region_clouds", &T::CloudsByRegion),
            Field("music", &T::AreaMusic),
            Field("atmosphere", &T::AreaAtmosphere),
            Field("balloon_model_id", &T::BalloonModelId).OmitDefault(),
            Field("catalog", &T::Catalog).OmitDefault()));
};
ENGINE_JSON_RECORD(BaseLocationData);
