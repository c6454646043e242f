#pragma once
// One order of the restorer: what a restoration takes and gives, and its lock.

#include "Static/Entities/EntityCount.h"
#include "Static/Items/ItemCount.h"

#include "engine/json/Mapper.h"

#include <optional>
#include <string>
#include <vector>

struct ServerEstateRestorerOrder {
    // Items the restoration takes.
    std::optional<std::vector<ItemCount>> InItems;
    // Items it gives.
    std::optional<std::vector<ItemCount>> OutItems;
    // Entities it gives.
    std::optional<std::vector<EntityCount>> OutEntities;
    // Items needed to unlock it.
    std::optional<std::vector<ItemCount>> NeedItems;
    // Completion value.
    std::optional<int> End;
    // Shown while locked.
    std::string LockIcon;
    // Shown while locked.
    std::string LockDesc;
    // Shown while locked.
    std::string LockPicture;
};

ENGINE_JSON_RECORD(ServerEstateRestorerOrder);
