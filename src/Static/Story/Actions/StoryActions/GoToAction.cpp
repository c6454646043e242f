/*
 * Ties a promise to the availability flag of the object's cloud component: the first true value
 * resolves it, and false values are passed over. Dispose drops the subscription.
 */
#include "Static/Story/Actions/StoryActions/GoToAction.h"

#include "Map/Components/MapObjectUnderCloudComponent.h"
#include "Map/MapObject.h"
#include "Static/Story/Quests/LocationQuests.h"
#include "Utils/Utils.h"

const ActionType& GoToAction::Type() const { return LocationQuests::GetActionType(TYPE); }

engine::Promise<void> GoToAction::Execute()
{
    const ::MapObject* object = MapObject();
    auto* cloud = object != nullptr ? object->GetMapComponent<MapObjectUnderCloudComponent>() : nullptr;
    if (cloud == nullptr) {
        return engine::Promise<void>::Resolved();
    }
    // The callback holds its own handle to the promise, so it needs nothing from the action
    // itself.
    const engine::Promise<void> reached = _cloudPromise;
    observer = cloud->IsAvailable.Subscribe([reached](bool available) {
        if (available) {
            Utils::ResolveOnce(reached);
        }
    });
    return _cloudPromise;
}

void GoToAction::Dispose()
{
    AbstractAction::Dispose();
    observer.Dispose();
}
