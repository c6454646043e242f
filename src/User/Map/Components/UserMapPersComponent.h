#pragma once
// The cell where the player's character stands on this map; the scene map
// places the character there when it loads the map.

#include "User/Map/Components/UserMapAbstractComponent.h"
#include "User/Map/UserMapObject.h"

class UserMapPersComponent : public UserMapAbstractComponent {
public:
    UserMapObject::Cell PersPoint{0, 0};

    // "pers" with fewer than two values leaves the cell as it is.
    void Update(const ServerUserMap* serverData) override;
};
