/*
 * Removes a count of one item from the player's bag, all or nothing, and completes at once either
 * way. Parameter 0 is the item id, parameter 1 the count.
 */
#include "Static/Story/Actions/Base/RemoveItemFromBagAction.h"

#include "Game.h"
#include "Map/MapBase.h"
#include "Static/Items/ItemCount.h"
#include "Static/Story/Quests/LocationQuests.h"
#include "User/UserData.h"
#include "User/UserItems.h"

const ActionType& RemoveItemFromBagAction::Type() const { return LocationQuests::GetActionType(TYPE); }

const std::vector<ParamValue>* RemoveItemFromBagAction::ParamValues() const
{
    using V = ParamValue::ValueType;
    static const std::vector<ParamValue> values{
        {0, "Item Id", "0", V::Int},
        {1, "Количество удаляемых объектов", "1", V::Int},
    };
    return &values;
}

engine::Promise<void> RemoveItemFromBagAction::Execute()
{
    const ItemCount removed(IntParam(0), IntParam(1));
    const MapBase* map = Game::Map();
    const int areaId = map != nullptr ? map->Id() : 0;
    UserItems* items = Game::User != nullptr ? Game::User->Items.get() : nullptr;
    // The check and the removal must use the same area id, which is 0 without a map, or the items
    // counted may not be the ones taken.
    if (items != nullptr && items->HaveItems(removed, areaId, false)) {
        items->RemoveItems(std::vector<ItemCount>{removed}, areaId);
    }
    return engine::Promise<void>::Resolved();
}
