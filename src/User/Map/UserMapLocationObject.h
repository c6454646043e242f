#pragma once
// An object of a location map (a story island, the party map, an estate)
// that the location's quests show and hide; the scene follows IsShowed.

#include "User/Map/UserMapObject.h"

#include "engine/core/Reactive.h"

class UserMapLocationObject : public UserMapObject {
public:
    using UserMapObject::UserMapObject;

    void SetShow(bool show) { IsShowed.SetValue(show); }

    engine::ReactiveProperty<bool> IsShowed{true};
};
