// The farm editor's maps: one JSON text holds both the location's data and its
// map rows; the catalogues come from the editor's own model files.

#include "Map/Story/StoryController.h"

#include "Game.h"
#include "Network/Queries/ServerObjects/Map/ServerUserMap.h"
#include "Network/Queries/ServerObjects/Story/FarmEditorLocationData.h"
#include "Network/Queries/ServerObjects/Story/ServerLocationData.h"
#include "Static/Areas/Area.h"
#include "Static/FarmEditor/FarmEditorStaticData.h"
#include "User/Map/UserMap.h"
#include "User/Map/UserMapParty.h"
#include "User/Map/UserMapStory.h"
#include "User/Map/UserMaps.h"
#include "User/UserData.h"

#include "engine/json/Mapper.h"

#include <memory>
#include <stdexcept>
#include <string_view>

namespace {

// Wraps the text as an exception pointer, so EditorLoad can report trouble through a rejected
// promise instead of throwing.
std::exception_ptr EditorError(const std::string& text)
{
    return std::make_exception_ptr(std::runtime_error("[StoryController] " + text));
}

// Replaces the catalogues read from the text with the editor's own. The tests are not exclusive
// and a later one overwrites an earlier one; a catalogue that no matching test sets keeps what the
// text gave it.
void TakeEditorCatalogues(ServerLocationData& model, const UserMap& map)
{
    const FarmEditorStaticData* editor = Game::EditorStatic.get();
    if (editor == nullptr) {
        return;
    }
    if (dynamic_cast<const UserMapStory*>(&map) != nullptr || dynamic_cast<const UserMapParty*>(&map) != nullptr) {
        model.Entities = editor->StoryEntities;
        model.Contracts = editor->StoryContracts;
        model.ItemGroupsModel = editor->StoryItemGroups;
    }
    if (map.Area().IsEstate()) {
        model.Entities = editor->EstateEntities;
        model.ItemGroupsModel = editor->EstateItemGroups;
    }
    if (map.Area().IsEstate2()) {
        model.Entities = editor->Estate2Entities;
    }
}

} // namespace

engine::Promise<UserMap*> StoryController::EditorLoad(const std::string& jsonData)
{
    std::string text = jsonData;
    DeleteOldBalloonValue(text);
    // The same text is read twice, once as location data and once as map rows. If either reading
    // fails, the promise is rejected before the player's maps are touched.
    auto model = engine::json::FromText<ServerLocationData>(text);
    auto rows = engine::json::FromText<ServerUserMap>(text);
    if (!model || !rows) {
        return engine::Promise<UserMap*>::Rejected(EditorError("The editor's location data is not a location record"));
    }
    UserMaps* maps = Game::User != nullptr ? Game::User->Maps.get() : nullptr;
    if (maps == nullptr) {
        return engine::Promise<UserMap*>::Rejected(EditorError("No player maps for the editor's location"));
    }
    // The area's present map is removed before the lookup: the pointer taken next is used until
    // the load has finished, so it must not be the one dropped here.
    maps->Remove(model->Id);
    UserMap* map = (*maps)[model->Id];
    if (map == nullptr) {
        return engine::Promise<UserMap*>::Rejected(
            EditorError("The catalogue has no area " + std::to_string(model->Id) + " for the editor"));
    }
    TakeEditorCatalogues(*model, *map);
    // Loading spans several frames, so the rows move into shared ownership to outlive this call.
    // They are applied only after the static data is parsed, and the promise then gives the filled
    // map.
    auto mapRows = std::make_shared<ServerUserMap>(std::move(*rows));
    return Load(std::make_shared<ServerLocationData>(std::move(*model)), *map).Then([map, mapRows] {
        map->Update(mapRows.get());
        return map;
    });
}

// Renames the key and leaves its value: ",\"balloon\":7" becomes ",\"balloon_model_id\":7". The
// search goes on behind the inserted key, so replaced text is not scanned again.
void StoryController::DeleteOldBalloonValue(std::string& jsonData)
{
    constexpr std::string_view oldKey = ",\"balloon\":";
    constexpr std::string_view newKey = ",\"balloon_model_id\":";
    for (auto at = jsonData.find(oldKey); at != std::string::npos; at = jsonData.find(oldKey, at + newKey.size())) {
        jsonData.replace(at, oldKey.size(), newKey);
    }
}

std::string StoryController::EditorSave(UserMap& userMap)
{
    return engine::json::ToText(FarmEditorLocationData::OfUserMap(userMap));
}
