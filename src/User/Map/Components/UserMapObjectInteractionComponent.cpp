/*
 * Copies three ids between the object record and the component, and looks a script up in the map's
 * scripts component each time it is asked for. Nothing resolved is kept, so a changed id counts
 * from the next call.
 */
#include "User/Map/Components/UserMapObjectInteractionComponent.h"

#include "Network/Queries/ServerObjects/Map/ServerUserMapObject.h"
#include "Static/Story/NpcScripts/NPCScript.h"
#include "User/Map/Components/StaticComponents/UserMapScriptsStatic.h"
#include "User/Map/UserMap.h"

namespace {

// Zero means the source has no value and leaves the target alone; reading and writing the record
// use this in opposite directions.
void TakeIfSet(int value, int& target)
{
    if (value != 0) {
        target = value;
    }
}

} // namespace

void UserMapObjectInteractionComponent::Update(const ServerUserMapObject& objData)
{
    TakeIfSet(objData.ClickScript, _clickId);
    TakeIfSet(objData.WalkThrowScript, _walkThroughId);
    TakeIfSet(objData.ClickNpcObject, _clickNpcObject);
}

void UserMapObjectInteractionComponent::ToObject(ServerUserMapObject& objData) const
{
    // A cleared script is -1, not 0, so it is written too, and reading that record back clears the
    // script again.
    TakeIfSet(_clickId, objData.ClickScript);
    TakeIfSet(_walkThroughId, objData.WalkThrowScript);
    TakeIfSet(_clickNpcObject, objData.ClickNpcObject);
}

int UserMapObjectInteractionComponent::IdOf(const NPCScript* script) { return script != nullptr ? script->Id : DEF_SCRIPT; }

std::shared_ptr<NPCScript> UserMapObjectInteractionComponent::ScriptOf(int id) const
{
    const ::UserMap* map = UserMap();
    const auto* statics = map != nullptr ? map->GetUserMapComponent<UserMapScriptsStatic>() : nullptr;
    if (id == DEF_SCRIPT || statics == nullptr) {
        return nullptr;
    }
    return statics->Scripts.Get(id);
}
