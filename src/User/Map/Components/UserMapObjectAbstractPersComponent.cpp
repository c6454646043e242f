/*
 * Keeps the script ids from the record and turns them into scripts at the first GetScripts.
 * ToObject goes through GetScripts too, so an export also fixes the resolved list.
 */
#include "User/Map/Components/UserMapObjectAbstractPersComponent.h"

#include "Network/Queries/ServerObjects/Map/ServerUserMapObject.h"
#include "Static/Story/NpcScripts/NPCScript.h"
#include "User/Map/Components/StaticComponents/UserMapScriptsStatic.h"
#include "User/Map/UserMap.h"

void UserMapObjectAbstractPersComponent::Update(const ServerUserMapObject& objData)
{
    if (objData.Scripts) {
        _boundScriptsIds = *objData.Scripts;
    }
}

void UserMapObjectAbstractPersComponent::ToObject(ServerUserMapObject& objData) const
{
    std::vector<int> ids;
    for (const auto& script : GetScripts()) {
        ids.push_back(script->Id);
    }
    if (!ids.empty()) {
        objData.Scripts = std::move(ids);
    }
}

const std::vector<std::shared_ptr<NPCScript>>& UserMapObjectAbstractPersComponent::GetScripts() const
{
    // An empty list counts as resolved, so the map and its scripts component must be in place
    // before the first call.
    if (!scripts) {
        scripts.emplace();
        const ::UserMap* map = UserMap();
        const auto* statics = map != nullptr ? map->GetUserMapComponent<UserMapScriptsStatic>() : nullptr;
        for (int id : statics != nullptr ? _boundScriptsIds : std::vector<int>{}) {
            // An id the map's scripts lack is skipped: of 4 and 9 with only 9 known, the list
            // holds one script.
            if (auto script = statics->Scripts.Get(id)) {
                scripts->push_back(std::move(script));
            }
        }
    }
    return *scripts;
}
