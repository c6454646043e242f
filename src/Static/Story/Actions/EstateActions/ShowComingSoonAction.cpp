/*
 * Builds a room item for the given region, opens the need-level window on it and returns a promise
 * that the window's callback resolves.
 */
#include "Static/Story/Actions/EstateActions/ShowComingSoonAction.h"

#include "Game.h"
#include "Map/MapBase.h"
#include "Static/Story/Actions/Base/StoryCutScene.h"
#include "Static/Story/Quests/LocationQuests.h"
#include "Static/Story/Quests/ParamValue.h"
#include "UI/Screens/Estate/EstateNeedLevelWindow.h"
#include "UI/Screens/Estate/EstateRoomSelectorItem.h"
#include "User/Estate/UserMapEstate.h"

#include <string>

const ActionType& ShowComingSoonAction::Type() const { return LocationQuests::GetActionType(TYPE); }

const std::vector<ParamValue>* ShowComingSoonAction::ParamValues() const
{
    static const std::vector<ParamValue> values{{0, "Номер региона", "1", ParamValue::ValueType::Int}};
    return &values;
}

engine::Promise<void> ShowComingSoonAction::Execute()
{
    MapBase* map = Game::Map();
    // The cast gives null when the current map is not an estate, and the action then ends before
    // the cut-scene key is taken.
    const auto* estate = map != nullptr ? dynamic_cast<const UserMapEstate*>(&map->UserMap()) : nullptr;
    if (estate == nullptr) {
        return engine::Promise<void>::Resolved();
    }
    StoryCutScene::Start(std::string(LOCK_KEY));
    EstateRoomSelectorItem room;
    room.Setup(IntParam(0), estate);
    engine::Promise<void> closed;
    // The callback's copy of the promise shares its state with the one returned below, so
    // resolving it completes the action.
    EstateNeedLevelWindow::Of(room, [closed]() mutable {
        closed.Resolve();
        StoryCutScene::End(std::string(LOCK_KEY));
    });
    return closed;
}
