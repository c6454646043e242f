#pragma once
// One map of the player ("maps", keyed by area id): its object rows and the
// state of what lies on it. Written like ServerUserMapObject, defaults left out.

#include "Network/Queries/ServerObjects/Map/ServerBeagleOnIsland.h"
#include "Network/Queries/ServerObjects/Map/ServerQuestsProgress.h"
#include "Network/Queries/ServerObjects/Map/ServerUserDecorReward.h"
#include "Network/Queries/ServerObjects/Map/ServerUserMapObject.h"

#include "engine/json/Mapper.h"

#include <optional>
#include <string>
#include <vector>

struct ServerUserMap {
    // Object rows: id (negative: removed), entity id, x, y, rotation;
    // a row may stop after any of them.
    std::optional<std::vector<std::vector<int>>> Map;
    // Object data by map object id.
    std::optional<engine::json::OrderedMap<int, ServerUserMapObject>> ObjectsData;
    // Decor rewards by map object id as text; a null record removes that reward.
    std::optional<engine::json::OrderedMap<std::string, std::optional<ServerUserDecorReward>>> DecorData;
    std::optional<ServerBeagleOnIsland> Beagle;
    // Kept as sent until its record is built.
    engine::json::Value Balloon;
    // Progress of the energy contracts. Kept as sent until its record is built.
    std::optional<engine::json::OrderedMap<int, engine::json::Value>> EnergyServerData;
    // Item statistics of the map.
    std::optional<engine::json::OrderedMap<int, int>> Items;
    // Position of the player's character.
    std::optional<std::vector<int>> PersPosition;
    // Quest progress on the map.
    std::optional<ServerQuestsProgress> QuestsProgress;
    // Regions the player has already looked at.
    std::optional<std::vector<int>> ViewedReg;
    // Named key values of the map.
    std::optional<engine::json::OrderedMap<std::string, std::string>> Keys;

    bool operator==(const ServerUserMap&) const = default;
};

ENGINE_JSON_RECORD(ServerUserMap);
