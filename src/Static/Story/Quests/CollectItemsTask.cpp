/*
 * Watches the map's item counters and resolves the task's promise once each listed item has
 * reached its count. Execute chooses between a live watch on the current map and a single verdict
 * from the quest's own map. Progress, Need and the help search look at the first listed item
 * alone.
 */
#include "Static/Story/Quests/CollectItemsTask.h"

#include "Game.h"
#include "Map/MapBase.h"
#include "Static/Story/Quests/LocationQuests.h"
#include "Static/Story/Quests/StoryTaskHelp.h"
#include "User/Map/Components/UserMapItemsStatisticComponent.h"
#include "User/Map/UserMap.h"

#include <stdexcept>

namespace {

UserMapItemsStatisticComponent* CurrentCounters()
{
    const MapBase* map = Game::Map();
    return map != nullptr ? map->UserMap().GetUserMapComponent<UserMapItemsStatisticComponent>() : nullptr;
}

} // namespace

CollectItemsTask::~CollectItemsTask() { _update.Dispose(); }

const ActionType& CollectItemsTask::Type() const { return LocationQuests::GetTaskType(TYPE); }

engine::Promise<void> CollectItemsTask::Execute()
{
    if (!Items()) {
        _taskDeferred.Reject(std::make_exception_ptr(std::logic_error("The collect task " + Name() + " names no items")));
        return _taskDeferred;
    }
    if (UserMapItemsStatisticComponent* counters = CurrentCounters()) {
        // Updates report only later changes, so the direct check below is what completes a task
        // whose counts were already reached.
        _update = counters->OnUpdate.Subscribe([this, counters] { Check(*counters); });
        Check(*counters);
        return _taskDeferred;
    }
    // Nothing is subscribed on this path, so the promise has to be settled before returning.
    const UserMap* own = Quest != nullptr && Quest->Parent != nullptr ? Quest->Parent->Map() : nullptr;
    const auto* ownCounters = own != nullptr ? own->GetUserMapComponent<UserMapItemsStatisticComponent>() : nullptr;
    if (ownCounters != nullptr && Enough(*ownCounters)) {
        _taskDeferred.Resolve();
    } else {
        _taskDeferred.Reject();
    }
    return _taskDeferred;
}

bool CollectItemsTask::Enough(const UserMapItemsStatisticComponent& counters) const
{
    const auto items = Items();
    if (!items) {
        return false;
    }
    // Needs of 5 and 3 against counters of 9 and 2 give false, as a surplus of one item does not
    // offset another; an empty list gives true.
    for (const ItemCount& item : *items) {
        if (counters[item.ItemId] < item.Count) {
            return false;
        }
    }
    return true;
}

void CollectItemsTask::Check(const UserMapItemsStatisticComponent& counters)
{
    // The subscription outlives completion, so later updates still arrive here and must not settle
    // the promise twice.
    if (Enough(counters) && _taskDeferred.IsPending()) {
        _taskDeferred.Resolve();
    }
}

int CollectItemsTask::Progress() const
{
    const auto items = Items();
    const auto* counters = CurrentCounters();
    return items && !items->empty() && counters != nullptr ? (*counters)[items->front().ItemId] : 0;
}

int CollectItemsTask::Need() const
{
    const auto items = Items();
    // Falls back to 1, so a task without a first item reads as 0 of 1.
    return items && !items->empty() ? items->front().Count : 1;
}

void CollectItemsTask::GetHelp()
{
    const auto items = Items();
    if (items && !items->empty()) {
        LocationTask::GetHelp();
        StoryTaskHelp::SearchItem(items->front());
    }
}

::MapObject* CollectItemsTask::TaskMapObject() const
{
    const auto items = Items();
    return items && !items->empty() ? StoryTaskHelp::NearestYielding(items->front()) : nullptr;
}

void CollectItemsTask::Dispose()
{
    _update.Dispose();
    LocationTask::Dispose();
}
