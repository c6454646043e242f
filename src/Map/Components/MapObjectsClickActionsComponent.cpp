/*
 * Turns a tap into a chain of asynchronous story actions guarded by a run lock. RunActions takes
 * the lock, starts the chain and consumes the tap, and the lock opens again when the chain
 * settles. Create switches the object's lock keys off and Destroy switches them back on.
 */
#include "Map/Components/MapObjectsClickActionsComponent.h"

#include "GameLogger.h"
#include "Map/Components/MapObjectLockKeysComponent.h"
#include "Map/MapObject.h"
#include "Static/Story/Quests/AbstractAction.h"

#include "engine/core/Promise.h"

#include <functional>

bool MapObjectsClickActionsComponent::RunActions()
{
    if (runLocked) {
        return false;
    }
    // Only a list that was never set lets the tap through; one that is set but empty still
    // consumes it.
    if (!Actions) {
        return true;
    }
    runLocked = true;
    std::vector<std::function<engine::Promise<void>()>> steps;
    steps.reserve(Actions->size());
    for (const auto& action : *Actions) {
        // Each step shares ownership of its action, so replacing the list does not free an action
        // that has yet to run.
        steps.emplace_back([action] { return action->RunMany(); });
    }
    const auto alive = _alive.Token();
    // Copied now because the log line may be written after the object has gone.
    const std::string owner = MapObject->ToString();
    // The lock goes however the chain ends: a rejected action would otherwise swallow every later tap.
    engine::Promise<void>::Sequence(steps)
        .Finally([this, alive] {
            if (!alive.expired()) {
                runLocked = false;
            }
        })
        .Catch([owner](const std::exception_ptr& error) {
            GameLogger::warning("Tap actions of " + owner + " stopped: " + engine::DescribeException(error));
        });
    return false;
}

void MapObjectsClickActionsComponent::Create()
{
    MapObjectAbstractComponent::Create();
    MapObject->AddMapComponent<MapObjectLockKeysComponent>().SetIsOff(true);
}

void MapObjectsClickActionsComponent::Destroy()
{
    MapObjectAbstractComponent::Destroy();
    if (Actions) {
        for (const auto& action : *Actions) {
            action->Dispose();
        }
    }
    // Looked up, not attached: the owner may be destroying its components.
    if (auto* locks = MapObject->GetMapComponent<MapObjectLockKeysComponent>()) {
        locks->SetIsOff(false);
    }
}
