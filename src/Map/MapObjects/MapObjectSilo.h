#pragma once
// The silo on the home farm, where crops are kept.

#include "Map/MapObjects/MapObjectStorageBuilding.h"

class UserMapObjectSilo;

class MapObjectSilo : public MapObjectStorageBuilding {
public:
    // The model when it is a silo, else none.
    ::UserMapObjectSilo* UserMapObjectSilo() const;
    engine::Vector2 alarmOffset() const override { return _alarmOffset; }

private:
    engine::Vector2 _alarmOffset{0.4f, 0.4f};
};
