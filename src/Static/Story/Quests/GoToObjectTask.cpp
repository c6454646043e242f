/*
 * Ties the task's promise to the cloud state of its object, and resolves at once when there is no
 * such state to wait for.
 */
#include "Static/Story/Quests/GoToObjectTask.h"

#include "Map/Components/MapObjectUnderCloudComponent.h"
#include "Map/MapObject.h"
#include "Static/Story/Quests/LocationQuests.h"
#include "Static/Story/Quests/StoryTaskHelp.h"

GoToObjectTask::~GoToObjectTask() { _observer.Dispose(); }

const ActionType& GoToObjectTask::Type() const { return LocationQuests::GetTaskType(TYPE); }

engine::Promise<void> GoToObjectTask::Execute()
{
    ::MapObject* object = MapObject();
    auto* cloud = object != nullptr ? object->GetMapComponent<MapObjectUnderCloudComponent>() : nullptr;
    if (cloud == nullptr) {
        return engine::Promise<void>::Resolved();
    }
    // The callback captures this, so the subscription is kept in a member that both Dispose and
    // the destructor release.
    _observer = cloud->IsAvailable.Subscribe([this](bool available) {
        // The subscription stays after completion, so a repeated true must not resolve the promise
        // again.
        if (available && _cloudPromise.IsPending()) {
            _cloudPromise.Resolve();
        }
    });
    return _cloudPromise;
}

void GoToObjectTask::GetHelp()
{
    LocationTask::GetHelp();
    if (::MapObject* object = MapObject()) {
        StoryTaskHelp::ShowPathTo(*object);
    }
}

void GoToObjectTask::Dispose()
{
    LocationTask::Dispose();
    _observer.Dispose();
}
