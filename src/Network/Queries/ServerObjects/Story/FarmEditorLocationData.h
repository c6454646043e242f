#pragma once
// A story location as the farm editor saves it: the common location data plus
// the map's tile grid and the data of its objects, with a mark of the edition
// that wrote the file.

#include "Network/Queries/ServerObjects/Story/BaseLocationData.h"

#include "engine/json/OrderedMap.h"
#include "engine/json/Value.h"

#include <optional>
#include <string>
#include <vector>

class UserMap;

struct FarmEditorLocationData : BaseLocationData {
    // Nothing reads the mark back; it tells a person which edition wrote the file.
    static constexpr const char* FORMAT_MARK = "farm-editor-location-1";

    FarmEditorLocationData();

    // The editor's file of a player map; the size is left out.
    static FarmEditorLocationData OfUserMap(const UserMap& userMap);

    engine::json::Value Format;
    // Row by row.
    std::optional<std::vector<std::vector<int>>> Map;
    // By object id as text.
    std::optional<engine::json::OrderedMap<std::string, engine::json::Value>> ObjectsData;
};

ENGINE_JSON_RECORD(FarmEditorLocationData);
