/*
 * Waits for the player to hold the needed items: Execute subscribes to item updates, and Check
 * settles the promise once the whole list is covered. Progress, Need and the help look only at the
 * first item of that list.
 */
#include "Static/Story/Quests/NeedItemsTask.h"

#include "Game.h"
#include "Map/MapBase.h"
#include "Static/Items/Item.h"
#include "Static/Story/Quests/LocationQuests.h"
#include "Static/Story/Quests/StoryTaskHelp.h"
#include "User/GameChecks.h"
#include "User/Story/UserStoryEnergy.h"
#include "User/UserData.h"
#include "User/UserItems.h"

namespace {

int CurrentAreaId()
{
    const MapBase* map = Game::Map();
    return map != nullptr ? map->Id() : 0;
}

// Story energy is kept by its own model, never among the counted items.
int HeldCount(const ItemCount& need)
{
    const auto item = need.GetItem();
    const UserStoryEnergy* energy = item != nullptr && item->IsStoryEnergy() && Game::User != nullptr
        ? Game::User->StoryEnergy.get()
        : nullptr;
    return energy != nullptr ? energy->Energy() : need.UserCount();
}

} // namespace

// The subscription's callback captures `this`, so it must be gone before the task is.
NeedItemsTask::~NeedItemsTask() { _itemsUpdated.Dispose(); }

const ActionType& NeedItemsTask::Type() const { return LocationQuests::GetTaskType(TYPE); }

engine::Promise<void> NeedItemsTask::Execute()
{
    if (Game::User != nullptr && Game::User->Items != nullptr) {
        // Subscribed before the first check, so later item changes run the check again when this
        // one fails.
        _itemsUpdated = Game::User->Items->Updated.Subscribe([this] { Check(); });
    }
    Check();
    return _taskDeferred;
}

void NeedItemsTask::Check()
{
    // No list counts as an empty one, and an empty list completes the task at once.
    const std::vector<ItemCount> items = Items().value_or(std::vector<ItemCount>{});
    const bool enough = items.empty() || (Game::Checks != nullptr && Game::Checks->EnoughItems(items, 1, CurrentAreaId(), true));
    // Updates can go on after the task is done; the pending test keeps the promise from being
    // resolved twice.
    if (enough && _taskDeferred.IsPending()) {
        _taskDeferred.Resolve();
    }
}

int NeedItemsTask::Progress() const
{
    const auto items = Items();
    return items && !items->empty() ? HeldCount(items->front()) : 0;
}

int NeedItemsTask::Need() const
{
    const auto items = Items();
    // Without items this gives 1 against a Progress of 0.
    return items && !items->empty() ? items->front().Count : 1;
}

void NeedItemsTask::GetHelp()
{
    const auto items = Items();
    if (items && !items->empty()) {
        LocationTask::GetHelp();
        StoryTaskHelp::SearchItem(items->front());
    }
}

::MapObject* NeedItemsTask::TaskMapObject() const
{
    const auto items = Items();
    return items && !items->empty() ? StoryTaskHelp::NearestYielding(items->front()) : nullptr;
}

void NeedItemsTask::Dispose()
{
    _itemsUpdated.Dispose();
    LocationTask::Dispose();
}
