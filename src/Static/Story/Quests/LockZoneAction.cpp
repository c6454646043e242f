/*
 * Turns the node's positional parameters into a lock on the current map: 0 to 3 give the two
 * corner cells, 4 the message and 5 the filter.
 */
#include "Static/Story/Quests/LockZoneAction.h"

#include "Static/Story/Quests/LocationQuests.h"

#include "Game.h"
#include "Map/Components/MapLockZonesComponent.h"
#include "Map/MapBase.h"

const std::vector<ParamValue>* LockZoneAction::ParamValues() const
{
    // Static because callers get a pointer to it, which must stay valid after the return.
    static const std::vector<ParamValue> table{
        {4, "сообщение", "mole_title", ParamValue::ValueType::String},
        {5, "серая зона?", "0", ParamValue::ValueType::Bool},
    };
    return &table;
}

engine::Promise<void> LockZoneAction::Execute()
{
    if (MapBase* map = Game::Map()) {
        map->AddMapComponent<MapLockZonesComponent>().LockZone(Start(), End(), NeedFilter(), Message());
    }
    return engine::Promise<void>::Resolved();
}

const ActionType& LockZoneAction::Type() const { return LocationQuests::GetActionType(TYPE); }
