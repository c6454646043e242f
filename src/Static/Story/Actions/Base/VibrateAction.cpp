/*
 * Supplies the action's type and parameter list; the list is a function static, so the returned
 * pointer stays valid.
 */
#include "Static/Story/Actions/Base/VibrateAction.h"

#include "Static/Story/Quests/LocationQuests.h"

const ActionType& VibrateAction::Type() const { return LocationQuests::GetActionType(TYPE); }

const std::vector<ParamValue>* VibrateAction::ParamValues() const
{
    static const std::vector<ParamValue> values{{0, "Время (сек.)", "0.1", ParamValue::ValueType::Float}};
    return &values;
}
