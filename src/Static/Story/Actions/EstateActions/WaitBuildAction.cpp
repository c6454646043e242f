/*
 * Waits for a build on an estate object to start or end while the object's level lies in a given
 * range. Execute only subscribes to the timer event of the current map; the check itself runs in
 * OnTimersUpdated at each event.
 */
#include "Static/Story/Actions/EstateActions/WaitBuildAction.h"

#include "Game.h"
#include "Map/MapBase.h"
#include "Static/Story/Quests/LocationQuests.h"
#include "Static/Story/Quests/ParamValue.h"
#include "Static/Story/Quests/WaitLevelTask.h"
#include "User/Estate/UserMapEstateBubbleComponent.h"
#include "User/Estate/UserMapEstateEventsComponent.h"
#include "User/Estate/UserMapLevelsComponent.h"
#include "User/Map/UserMap.h"
#include "User/Map/UserMapLocationObject.h"
#include "Utils/Utils.h"

#include <memory>

// The subscribed callback holds a bare this, so the subscription must not outlive the action.
WaitBuildAction::~WaitBuildAction() { _timersListener.Dispose(); }

const ActionType& WaitBuildAction::Type() const { return LocationQuests::GetActionType(TYPE); }

const std::vector<ParamValue>* WaitBuildAction::ParamValues() const { return WaitLevelTask::LevelRangeParams(false); }

UserMapEstateBubbleComponent* WaitBuildAction::Bubble() const { return WaitLevelTask::UserBubbleOf(*this); }

engine::Promise<void> WaitBuildAction::Execute()
{
    executePromise = engine::Promise<void>();
    _timersListener.Dispose();
    MapBase* map = Game::Map();
    if (auto* events = map != nullptr ? map->UserMap().GetUserMapComponent<UserMapEstateEventsComponent>() : nullptr) {
        _timersListener = events->estateTimersUpdated.Subscribe([this] { OnTimersUpdated(); });
    }
    return executePromise;
}

void WaitBuildAction::OnTimersUpdated()
{
    const std::shared_ptr<UserMapLocationObject> object = UserMapObject();
    auto* levels = object != nullptr && object->UserMap != nullptr ? object->UserMap->GetUserMapComponent<UserMapLevelsComponent>() : nullptr;
    // Without the bubble or the levels component this event is passed over and the wait goes on.
    if (Bubble() == nullptr || levels == nullptr) {
        return;
    }
    // The start is waited for while a build runs, the end while none does.
    if (BoolParam(2) == levels->HasTimer(ObjectId)) {
        // With parameter 2 true and a timer still running, both sides are true and the wait goes
        // on; once the timer is gone they differ and the level is checked.
        return;
    }
    const int level = levels->GetObjectRealLevel(*object);
    // Both bounds count: with parameters 2 and 4, levels 2, 3 and 4 complete the wait, while 1 and
    // 5 do not.
    if (level >= IntParam(0) && level <= IntParam(1)) {
        Utils::ResolveOnce(executePromise);
    }
}

void WaitBuildAction::Dispose()
{
    _timersListener.Dispose();
    AbstractAction::Dispose();
}
