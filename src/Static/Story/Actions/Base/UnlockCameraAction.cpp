/*
 * Leaves the release to the static switch in LockCameraAction, called with false, and returns a
 * promise already resolved.
 */
#include "Static/Story/Actions/Base/UnlockCameraAction.h"

#include "Static/Story/Actions/Base/LockCameraAction.h"
#include "Static/Story/Quests/LocationQuests.h"

const ActionType& UnlockCameraAction::Type() const { return LocationQuests::GetActionType(TYPE); }

engine::Promise<void> UnlockCameraAction::Execute()
{
    LockCameraAction::SetCameraLock(false);
    return engine::Promise<void>::Resolved();
}
