/*
 * Loads the editor's location files and stores each in its own member. Load starts a request per
 * file and joins them into one promise; entities and contracts are kept as raw JSON, while item
 * groups are parsed on arrival.
 */
#include "Static/FarmEditor/FarmEditorStaticData.h"

#include "Network/Queries/Operations/Api/Login/GetModelOperation.h"

#include <functional>
#include <string_view>
#include <utility>
#include <vector>

namespace {

// `store` is moved into the continuation, since it runs after this function may have returned.
engine::Promise<void> StoreModelFile(std::string_view file, std::int32_t group, std::function<void(engine::json::Value)> store)
{
    return GetModelOperation::LoadModelData(file, group).Then(
        [store = std::move(store)](const engine::json::Value& data) { store(data); });
}

} // namespace

engine::Promise<void> FarmEditorStaticData::Load(std::int32_t modelGroup)
{
    // The callbacks capture `this`, so the object must outlive the loading. Each writes a
    // different member, so the files may arrive in any order.
    std::vector<engine::Promise<void>> files{
        StoreModelFile("island_entity", modelGroup, [this](engine::json::Value data) { StoryEntities = std::move(data); }),
        StoreModelFile("island_contracts", modelGroup, [this](engine::json::Value data) { StoryContracts = std::move(data); }),
        StoreModelFile("island_item_groups", modelGroup,
            [this](const engine::json::Value& data) { StoryItemGroups = ItemGroupModel::ReadGroups(data); }),
        StoreModelFile("estate_entity", modelGroup, [this](engine::json::Value data) { EstateEntities = std::move(data); }),
        StoreModelFile("estate_item_groups", modelGroup,
            [this](const engine::json::Value& data) { EstateItemGroups = ItemGroupModel::ReadGroups(data); }),
        StoreModelFile("estate2_entity", modelGroup, [this](engine::json::Value data) { Estate2Entities = std::move(data); }),
    };
    return engine::Promise<void>::All(files);
}
