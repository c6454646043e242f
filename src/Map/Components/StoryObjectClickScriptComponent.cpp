/*
 * Finds the character for a tap from the stored target id, the player's figure for PLAYER_TARGET
 * and otherwise a map object looked up by id, and starts the stored script on it.
 */
#include "Map/Components/StoryObjectClickScriptComponent.h"

#include "Map/Components/MapObjectPersComponent.h"
#include "Map/MapBase.h"
#include "Map/MapObject.h"
#include "Static/Story/NpcScripts/NPCScript.h"

void StoryObjectClickScriptComponent::Init(std::shared_ptr<NPCScript> script, std::int32_t targetNPC)
{
    Script = std::move(script);
    _targetNPCId = targetNPC;
}

bool StoryObjectClickScriptComponent::OnClick()
{
    const MapBase* map = Map();
    if (Script == nullptr || map == nullptr) {
        return true;
    }
    ::MapObject* target = _targetNPCId == PLAYER_TARGET ? map->Player.Get() : map->GetById(_targetNPCId);
    MapObjectPersComponent* character = target != nullptr ? target->GetMapComponent<MapObjectPersComponent>() : nullptr;
    if (character == nullptr) {
        return true;
    }
    if (Script->CanRunScript()) {
        // A failed run is dropped here: the tap has already been used.
        character->TryRunScript(Script).Catch([](const std::exception_ptr&) {});
    }
    return false;
}
