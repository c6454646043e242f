/*
 * Decides removal from the user record if there is one, and otherwise from whether the object can
 * be found.
 */
#include "Static/Story/NpcScripts/Conditions/RemovedObjectCondition.h"

#include "Map/MapObject.h"
#include "Static/Story/NpcScripts/Base/ScriptPartType.h"
#include "Static/Story/NpcScripts/NPCScripts.h"
#include "User/Map/UserMapObject.h"

const ActionType& RemovedObjectCondition::Type() const { return NPCScripts::GetConditionType(TYPE); }

bool RemovedObjectCondition::CanExecute() const
{
    const ::MapObject* object = MapObject();
    if (object != nullptr && object->UserMapObject != nullptr) {
        return object->UserMapObject->IsRemoved;
    }
    // Absence proves nothing for id -1, so it must be ruled out before the null test below.
    if (ObjectId() == -1) {
        return false;
    }
    return object == nullptr;
}
