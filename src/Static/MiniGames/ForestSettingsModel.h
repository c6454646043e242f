#pragma once
// The forest settings file: its item table names the catalogue item of each
// item type under "link_items"/"data".

#include "Static/MiniGames/SubmarineSettingsModel.h"

#include "engine/json/Mapper.h"
#include "engine/json/OrderedMap.h"

#include <optional>
#include <string>

struct ForestSettingsLinkItemsModel {
    // Keyed by item type ("lollipop", "boost_1", ...).
    std::optional<engine::json::OrderedMap<std::string, LinkItemValueModel>> Data;
};

ENGINE_JSON_RECORD(ForestSettingsLinkItemsModel);

struct ForestSettingsModel {
    std::optional<ForestSettingsLinkItemsModel> LinkItems;
};

ENGINE_JSON_RECORD(ForestSettingsModel);
