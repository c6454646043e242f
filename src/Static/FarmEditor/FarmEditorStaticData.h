#pragma once
// The farm editor's catalogue of location data: the entity, contract and item
// group files of islands and estates that the editor loads into the maps it
// opens. Empty outside the farm-editor build.

#include "Static/Items/ItemGroupModel.h"

#include "engine/core/Promise.h"
#include "engine/json/Value.h"

#include <cstdint>

class FarmEditorStaticData {
public:
    // Requests the model files of the group at the same time; resolved when every one is stored.
    engine::Promise<void> Load(std::int32_t modelGroup);

    engine::json::Value StoryEntities;
    engine::json::Value EstateEntities;
    engine::json::Value Estate2Entities;
    engine::json::Value StoryContracts;
    ItemGroupModel::Groups StoryItemGroups;
    ItemGroupModel::Groups EstateItemGroups;
};
