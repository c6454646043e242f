/*
 * Reads the target area and asks MapChangeLocationController for the change on the next frame, not
 * inside Execute.
 */
#include "Static/Story/Actions/Base/GoToAreaAction.h"

#include "Map/Controllers/MapChangeLocationController.h"
#include "Static/Story/Quests/LocationQuests.h"
#include "Utils/Utils.h"

const ActionType& GoToAreaAction::Type() const { return LocationQuests::GetActionType(TYPE); }

const std::vector<ParamValue>* GoToAreaAction::ParamValues() const
{
    static const std::vector<ParamValue> values{{0, "Локация", "1", ParamValue::ValueType::Int}};
    return &values;
}

engine::Promise<void> GoToAreaAction::Execute()
{
    // Read before the wait, so the callback does not depend on the action still existing.
    const int areaId = IntParam(0);
    return Utils::NextFrame().Then([areaId] { MapChangeLocationController::GoToLocation(areaId, nullptr); });
}
