/*
 * Holds one named key in the object's lock component from Create to Destroy, so this lock adds to
 * other reasons for blocking taps without replacing them.
 */
#include "Map/Components/MapObjectLockedComponent.h"

#include "Map/Components/MapObjectLockKeysComponent.h"
#include "Map/MapObject.h"
#include "Utils/Utils.h"

#include "engine/scene/GameObject.h"

void MapObjectLockedComponent::SetNeedFilter(bool needFilter)
{
    _needFilter = needFilter;
    Utils::SetEnabled(&MapObject->GetGameObject(), !needFilter);
}

void MapObjectLockedComponent::Create()
{
    MapObjectAbstractComponent::Create();
    MapObject->AddMapComponent<MapObjectLockKeysComponent>().AddKey(LOCK_KEY);
}

void MapObjectLockedComponent::Destroy()
{
    SetNeedFilter(false);
    // Only the zone's key goes: the object stays untappable while others hold theirs.
    if (auto* locks = MapObject->GetMapComponent<MapObjectLockKeysComponent>()) {
        locks->RemoveKey(LOCK_KEY);
    }
    MapObjectAbstractComponent::Destroy();
}
