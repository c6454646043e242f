#pragma once
// The submarine's settings file: the run configuration by server key and the
// catalogue items the event uses. Each section holds its entries under "data".

#include "engine/json/Mapper.h"
#include "engine/json/OrderedMap.h"
#include "engine/json/Value.h"

#include <cstdint>
#include <optional>
#include <string>

struct ConfigValueModel {
    // Any JSON value; the config converts it as its key needs.
    std::optional<engine::json::Value> Value;
};

ENGINE_JSON_RECORD(ConfigValueModel);

struct SubmarineSettingsConfigModel {
    std::optional<engine::json::OrderedMap<std::string, ConfigValueModel>> Data;
};

ENGINE_JSON_RECORD(SubmarineSettingsConfigModel);

struct LinkItemValueModel {
    std::int32_t ItemId = 0;
};

ENGINE_JSON_RECORD(LinkItemValueModel);

// The fuel and upgrade entries name an item as the linked items do.
using FuelItemValueModel = LinkItemValueModel;
using UpgradeItemValueModel = LinkItemValueModel;

struct SubmarineSettingsLinkItemsModel {
    // Keyed by item type ("coin", "part_1", ...).
    std::optional<engine::json::OrderedMap<std::string, LinkItemValueModel>> Data;
};

ENGINE_JSON_RECORD(SubmarineSettingsLinkItemsModel);

struct SubmarineSettingsFuelItemModel {
    std::optional<engine::json::OrderedMap<int, FuelItemValueModel>> Data;
};

ENGINE_JSON_RECORD(SubmarineSettingsFuelItemModel);

using SubmarineSettingsUpgradeItemsModel = SubmarineSettingsFuelItemModel;

struct SubmarineSettingsModel {
    std::optional<SubmarineSettingsConfigModel> Config;
    std::optional<SubmarineSettingsLinkItemsModel> LinkItems;
    std::optional<SubmarineSettingsFuelItemModel> FuelItem;
    std::optional<SubmarineSettingsUpgradeItemsModel> UpgradeItems;
};

// In the header: the party submarine's file reads these sections too.
template <>
struct engine::json::Mapping<SubmarineSettingsModel> {
    using T = SubmarineSettingsModel;
    static constexpr auto Fields = std::make_tuple(Field("config", &T::Config), Field("link_items", &T::LinkItems),
        Field("fuel_item", &T::FuelItem), Field("upgrade_items", &T::UpgradeItems));
};

ENGINE_JSON_RECORD(SubmarineSettingsModel);
