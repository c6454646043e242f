/*
 * Compares the level id of an estate building with parameter 0. LevelIdOf is static so that
 * NotLevelObjectCondition uses the same lookup.
 */
#include "Static/Story/NpcScripts/Conditions/LevelObjectCondition.h"

#include "Map/Components/MapObjectEstateBubbleComponent.h"
#include "Map/MapObject.h"
#include "Static/Entities/EntityEstateLevel.h"
#include "Static/Story/NpcScripts/Base/ScriptPartType.h"
#include "Static/Story/NpcScripts/NPCScripts.h"
#include "User/Estate/UserMapEstateBubbleComponent.h"

#include <memory>

const ActionType& LevelObjectCondition::Type() const { return NPCScripts::GetConditionType(TYPE); }

const std::vector<ParamValue>* LevelObjectCondition::ParamValues() const
{
    static const std::vector<ParamValue> table{{0, "Уровень", "0", ParamValue::ValueType::Int}};
    return &table;
}

std::optional<int> LevelObjectCondition::LevelIdOf(const ::MapObject* object)
{
    auto* bubble = object != nullptr ? object->GetMapComponent<MapObjectEstateBubbleComponent>() : nullptr;
    UserMapEstateBubbleComponent* user = bubble != nullptr ? bubble->UserBubble() : nullptr;
    // No bubble means the object has no level at all, which is kept apart from id 0: an empty
    // result makes both level conditions false.
    if (bubble == nullptr) {
        return std::nullopt;
    }
    const std::shared_ptr<EntityEstateLevel> level = user != nullptr ? user->GetEstateLevel() : nullptr;
    // A bubble without a user record or a current level counts as 0, so parameter 0 matches such a
    // building.
    return level != nullptr ? level->Id : 0;
}

bool LevelObjectCondition::CanExecute() const
{
    const std::optional<int> level = LevelIdOf(MapObject());
    return level && *level == IntParam(0);
}
