/*
 * Passes itself with false to the static switch in LockObjectAction and returns a promise already
 * resolved.
 */
#include "Static/Story/Actions/Base/UnlockObjectAction.h"

#include "Static/Story/Actions/Base/LockObjectAction.h"
#include "Static/Story/Quests/LocationQuests.h"

const ActionType& UnlockObjectAction::Type() const { return LocationQuests::GetActionType(TYPE); }

engine::Promise<void> UnlockObjectAction::Execute()
{
    LockObjectAction::SetObjectLock(*this, false);
    return engine::Promise<void>::Resolved();
}
