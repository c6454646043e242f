#pragma once
// The reasons why its object cannot be tapped, as named keys: the object takes
// taps only while it holds none, or while the lock is switched off as a whole.

#include "Map/Components/MapObjectAbstractComponent.h"

#include <string>
#include <vector>

class MapObjectLockKeysComponent : public MapObjectAbstractComponent {
public:
    const std::vector<std::string>& Keys() const { return _keys; }
    bool HasKey(const std::string& key) const;
    void AddKey(const std::string& key);
    void RemoveKey(const std::string& key);
    bool IsOff() const { return _isOff; }
    void SetIsOff(bool isOff);
    void CheckKeys();
    // The object carries the component with at least one key.
    static bool HasKeys(const ::MapObject& mapObject);
    // Drops every key: the object takes taps again.
    void Destroy() override;

private:
    std::vector<std::string> _keys;
    bool _isOff = false;
};
