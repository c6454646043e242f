/*
 * Races a promise resolved by the clock against one resolved by a skip; the first to settle
 * completes the action.
 */
#include "Static/Story/Actions/Base/TimerAction.h"

#include "Static/Story/Quests/LocationQuests.h"
#include "Utils/Utils.h"

const ActionType& TimerAction::Type() const { return LocationQuests::GetActionType(TYPE); }

const std::vector<ParamValue>* TimerAction::ParamValues() const
{
    static const std::vector<ParamValue> values{{0, "Время (сек.)", "1", ParamValue::ValueType::Float}};
    return &values;
}

engine::Promise<void> TimerAction::Execute()
{
    // Only this promise is renewed for a new run; _skipExecutePromise stays as it is, so a past
    // skip wins each later race.
    _executePromise = engine::Promise<void>();
    const float seconds = FloatParam(0);
    if (seconds >= 0) {
        // The callback holds its own copy of the promise and not the action, so the wait may
        // outlive the action.
        const engine::Promise<void> run = _executePromise;
        Utils::Wait(seconds).Done([run] { Utils::ResolveOnce(run); });
    }
    return engine::Promise<void>::Race({_executePromise, _skipExecutePromise});
}

void TimerAction::OnSkip()
{
    if (FloatParam(0) >= 0) {
        Utils::ResolveOnce(_skipExecutePromise);
    }
}
