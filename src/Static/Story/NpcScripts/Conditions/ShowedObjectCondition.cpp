/*
 * Tests that the condition's object exists and is shown.
 */
#include "Static/Story/NpcScripts/Conditions/ShowedObjectCondition.h"

#include "Map/MapObject.h"
#include "Static/Story/NpcScripts/Base/ScriptPartType.h"
#include "Static/Story/NpcScripts/NPCScripts.h"

const ActionType& ShowedObjectCondition::Type() const { return NPCScripts::GetConditionType(TYPE); }

bool ShowedObjectCondition::CanExecute() const
{
    const ::MapObject* object = MapObject();
    // False for a missing object, for which HidedObjectCondition is false too.
    return object != nullptr && object->IsShowed();
}
