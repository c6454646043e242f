#pragma once
// Items and entities that an action dropped on the map (one entry of "drop").

#include "Static/Entities/EntityCount.h"
#include "Static/Items/ItemCount.h"

#include "engine/json/Mapper.h"

#include <optional>
#include <string>
#include <vector>

struct ServerDrop {
    // Map cell of the drop.
    int x = 0;
    int y = 0;
    // Map object that dropped it.
    int obj_id = 0;
    // The action that caused the drop.
    std::string Action;
    std::optional<std::vector<ItemCount>> Items;
    std::optional<std::vector<EntityCount>> Entities;
    // Only shown: the server has already counted it.
    bool OnlyForShow = false;
    // The client adds the items to the player's counts.
    bool NeedAddToUserItems = false;
};

ENGINE_JSON_RECORD(ServerDrop);
