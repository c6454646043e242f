/*
 * Clears the lock through LockAllAction's own static switch and ends the cut scene under that
 * class's key, so both actions work on the same lock.
 */
#include "Static/Story/Actions/Base/UnlockAllAction.h"

#include "Static/Story/Actions/Base/LockAllAction.h"
#include "Static/Story/Actions/Base/StoryCutScene.h"
#include "Static/Story/Quests/LocationQuests.h"

const ActionType& UnlockAllAction::Type() const { return LocationQuests::GetActionType(TYPE); }

engine::Promise<void> UnlockAllAction::Execute()
{
    LockAllAction::SetLockOnAll(false);
    StoryCutScene::End(LockAllAction::LOCK_KEY);
    return engine::Promise<void>::Resolved();
}
