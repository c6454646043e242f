/*
 * Takes the input lock and opens a cut scene under LOCK_KEY, then completes without waiting for
 * the unlock.
 */
#include "Static/Story/Actions/Base/TouchLockAction.h"

#include "Core/Locker.h"
#include "Game.h"
#include "Static/Story/Actions/Base/StoryCutScene.h"
#include "Static/Story/Quests/LocationQuests.h"

#include <string>

const ActionType& TouchLockAction::Type() const { return LocationQuests::GetActionType(TYPE); }

engine::Promise<void> TouchLockAction::Execute()
{
    // Without a locker the cut scene still starts.
    if (Game::Locker != nullptr) {
        Game::Locker->Lock(LOCKER_KEY);
    }
    StoryCutScene::Start(std::string(LOCK_KEY));
    return engine::Promise<void>::Resolved();
}
