#pragma once
// A map object that leads to another location: the area its entity names.

#include "User/Map/Components/UserMapObjectAbstractComponent.h"

#include <memory>

class Area;

class UMOChangeLocationComponent : public UserMapObjectAbstractComponent {
public:
    // The owning object's entity's location id; 0 without an entity.
    int AreaId() const;
    // The catalogue's area of that id, none when unknown.
    std::shared_ptr<::Area> Area() const;
    bool IsZoo() const;
    bool IsFarm() const;
    bool IsStory() const;
    bool IsEstate() const;
};
