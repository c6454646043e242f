/*
 * Completes the wait on the first false value of the shown state; the base class makes the promise
 * and subscribes.
 */
#include "Static/Story/Actions/Base/WaitHideObjectAction.h"

#include "Static/Story/Quests/LocationQuests.h"
#include "Utils/Utils.h"

const ActionType& WaitHideObjectAction::Type() const { return LocationQuests::GetActionType(TYPE); }

void WaitHideObjectAction::Check(bool isShowed)
{
    if (!isShowed) {
        Utils::ResolveOnce(_executePromise);
    }
}
