#include "Map/Components/MapObjectClickComponent.h"

#include "Map/Components/MapObjectLockKeysComponent.h"
#include "Map/MapObject.h"

void MapObjectClickComponent::Create()
{
    MapObjectAbstractComponent::Create();
    if (auto* locks = MapObject->GetMapComponent<MapObjectLockKeysComponent>()) {
        for (const char* key : {REMOVED_KEY, STATIC_KEY, PERS_KEY}) {
            locks->RemoveKey(key);
        }
    }
}

bool MapObjectClickComponent::OnClick()
{
    engine::Promise<void> tapped = ClickPromise;
    const auto alive = _alive.Token();
    ClickAction.Invoke();
    // Replaced before the waiters run, so one that asks for the promise again waits for the next tap.
    if (!alive.expired()) {
        ClickPromise = engine::Promise<void>();
    }
    tapped.Resolve();
    return true;
}

void MapObjectClickComponent::Destroy()
{
    MapObjectAbstractComponent::Destroy();
    // Looked up, not attached: the owner may be destroying its components.
    if (auto* locks = MapObject->GetMapComponent<MapObjectLockKeysComponent>()) {
        locks->SetIsOff(false);
    }
}
