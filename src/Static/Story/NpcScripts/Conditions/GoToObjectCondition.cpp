/*
 * Tests the availability flag of the object's cloud component.
 */
#include "Static/Story/NpcScripts/Conditions/GoToObjectCondition.h"

#include "Map/Components/MapObjectUnderCloudComponent.h"
#include "Map/MapObject.h"
#include "Static/Story/NpcScripts/Base/ScriptPartType.h"
#include "Static/Story/NpcScripts/NPCScripts.h"

const ActionType& GoToObjectCondition::Type() const { return NPCScripts::GetConditionType(TYPE); }

bool GoToObjectCondition::CanExecute() const
{
    // The leading :: names the class, because plain MapObject here is the inherited method.
    const ::MapObject* object = MapObject();
    const auto* cloud = object != nullptr ? object->GetMapComponent<MapObjectUnderCloudComponent>() : nullptr;
    // False as well when the object is missing or has no cloud component.
    return cloud != nullptr && cloud->IsAvailable.Value();
}
