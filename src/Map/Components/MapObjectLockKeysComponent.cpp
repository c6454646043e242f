/*
 * Keeps a list of distinct keys and recomputes the object's touch flag after each change to the
 * list or to the off switch.
 */
#include "Map/Components/MapObjectLockKeysComponent.h"

#include "Map/MapObject.h"

#include <algorithm>

bool MapObjectLockKeysComponent::HasKey(const std::string& key) const
{
    return std::find(_keys.begin(), _keys.end(), key) != _keys.end();
}

bool MapObjectLockKeysComponent::HasKeys(const ::MapObject& mapObject)
{
    const auto* lockKeys = mapObject.GetMapComponent<MapObjectLockKeysComponent>();
    return lockKeys != nullptr && !lockKeys->Keys().empty();
}

void MapObjectLockKeysComponent::AddKey(const std::string& key)
{
    // A key counts once however often it is added, so a single RemoveKey releases it.
    if (HasKey(key)) {
        return;
    }
    _keys.push_back(key);
    CheckKeys();
}

void MapObjectLockKeysComponent::RemoveKey(const std::string& key)
{
    const auto found = std::find(_keys.begin(), _keys.end(), key);
    if (found == _keys.end()) {
        return;
    }
    _keys.erase(found);
    CheckKeys();
}

void MapObjectLockKeysComponent::SetIsOff(bool isOff)
{
    _isOff = isOff;
    CheckKeys();
}

void MapObjectLockKeysComponent::CheckKeys()
{
    if (MapObject != nullptr) {
        // With keys "a" and "b", removing "a" leaves the object untappable; removing "b" too frees
        // it.
        MapObject->SetIsTouchAvailable(_isOff || _keys.empty());
    }
}

void MapObjectLockKeysComponent::Destroy()
{
    MapObjectAbstractComponent::Destroy();
    // Emptied before the check, which then allows taps whatever the off switch says.
    _keys.clear();
    CheckKeys();
}
