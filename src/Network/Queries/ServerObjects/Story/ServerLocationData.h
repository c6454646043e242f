#pragma once
// The data file of one story location as the story loader reads it: the base
// location data plus its objects, contracts, energy contracts and item groups.

#include "Network/Queries/ServerObjects/Story/BaseLocationData.h"
#include "Static/Items/ItemGroupModel.h"
#include "Static/Items/SubjectCount.h"
#include "Static/Story/Energy/EnergyContract.h"

#include "engine/json/Mapper.h"

#include <optional>
#include <vector>

struct ServerLocationData : BaseLocationData {
    using ItemGroupMap = engine::json::OrderedMap<int, std::vector<std::optional<SubjectCount>>>;

    // Reads "item_groups" (group id -> list of objects) straight into subject
    // counts, in order; an object naming no subject keeps its place empty. An
    // empty map leaves the groups unset. Written back in the subject counts'
    // own form ("cnt", "id", "t").
    struct ItemGroupsConverter {
        bool Read(const engine::json::Node& node, ItemGroupMap& out, engine::json::ReadContext& context) const;
        engine::json::Value Write(const ItemGroupMap& groups) const;
    };

    // The location's objects, for the story loader.
    engine::json::Value Entities;
    // The location's contracts, for the story loader.
    engine::json::Value Contracts;
    // By slot id.
    std::optional<engine::json::OrderedMap<int, EnergyContract>> EnergyContracts;
    std::optional<ItemGroupMap> ItemGroups;
    // Groups already built, as the farm editor gives them; never read from the file.
    std::optional<ItemGroupModel::Groups> ItemGroupsModel;
};

ENGINE_JSON_RECORD(ServerLocationData);
