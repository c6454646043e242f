#pragma once
// The shed on the home farm, where goods and tools are kept.

#include "Map/MapObjects/MapObjectStorageBuilding.h"

class UserMapObjectShed;

class MapObjectShed : public MapObjectStorageBuilding {
public:
    // The model when it is a shed, else none.
    ::UserMapObjectShed* UserMapObjectShed() const;
    engine::Vector2 alarmOffset() const override { return _alarmOffset; }

private:
    engine::Vector2 _alarmOffset{1.0f, 0.4f};
};
