/*
 * Tests that the condition's object exists and is not shown.
 */
#include "Static/Story/NpcScripts/Conditions/HidedObjectCondition.h"

#include "Map/MapObject.h"
#include "Static/Story/NpcScripts/Base/ScriptPartType.h"
#include "Static/Story/NpcScripts/NPCScripts.h"

const ActionType& HidedObjectCondition::Type() const { return NPCScripts::GetConditionType(TYPE); }

bool HidedObjectCondition::CanExecute() const
{
    const ::MapObject* object = MapObject();
    // A missing object gives false, so this is not the plain opposite of ShowedObjectCondition.
    return object != nullptr && !object->IsShowed();
}
