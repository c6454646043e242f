/*
 * Locks a single object with the key LockAllAction uses, so LockAllAction::SetLockOnAll(false)
 * removes this lock as well. No cut scene is started.
 */
#include "Static/Story/Actions/Base/LockObjectAction.h"

#include "Map/Components/MapObjectLockKeysComponent.h"
#include "Map/MapObject.h"
#include "Static/Story/Actions/Base/LockAllAction.h"
#include "Static/Story/Quests/LocationQuests.h"

const ActionType& LockObjectAction::Type() const { return LocationQuests::GetActionType(TYPE); }

engine::Promise<void> LockObjectAction::Execute()
{
    SetObjectLock(*this, true);
    return engine::Promise<void>::Resolved();
}

void LockObjectAction::SetObjectLock(const AbstractAction& action, bool locked)
{
    ::MapObject* object = action.MapObject();
    // An absent object or one without lock keys is left as it is.
    if (auto* keys = object != nullptr ? object->GetMapComponent<MapObjectLockKeysComponent>() : nullptr) {
        locked ? keys->AddKey(LockAllAction::LOCK_KEY) : keys->RemoveKey(LockAllAction::LOCK_KEY);
    }
}
