/*
 * Undoes the touch lock in reverse order: the cut scene ends first, then input is released, both
 * under the keys that TouchLockAction declares.
 */
#include "Static/Story/Actions/Base/TouchUnlockAction.h"

#include "Core/Locker.h"
#include "Game.h"
#include "Static/Story/Actions/Base/StoryCutScene.h"
#include "Static/Story/Actions/Base/TouchLockAction.h"
#include "Static/Story/Quests/LocationQuests.h"

#include <string>

const ActionType& TouchUnlockAction::Type() const { return LocationQuests::GetActionType(TYPE); }

engine::Promise<void> TouchUnlockAction::Execute()
{
    StoryCutScene::End(std::string(TouchLockAction::LOCK_KEY));
    // Without a locker only the cut scene ends.
    if (Game::Locker != nullptr) {
        Game::Locker->Unlock(TouchLockAction::LOCKER_KEY, false);
    }
    return engine::Promise<void>::Resolved();
}
