/*
 * Completes the wait on the first true value of the shown state; the base class makes the promise
 * and subscribes.
 */
#include "Static/Story/Actions/Base/WaitShowObjectAction.h"

#include "Static/Story/Quests/LocationQuests.h"
#include "Utils/Utils.h"

const ActionType& WaitShowObjectAction::Type() const { return LocationQuests::GetActionType(TYPE); }

void WaitShowObjectAction::Check(bool isShowed)
{
    if (isShowed) {
        Utils::ResolveOnce(_executePromise);
    }
}
