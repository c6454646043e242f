#pragma once
// One area of the player's "story_decor": the buy-all price and discount and
// the decors on sale. A null or missing member changes nothing.

#include "Static/Items/ItemCount.h"
#include "User/Story/Decor/UserStoryDecor.h"

#include "engine/json/Mapper.h"
#include "engine/json/OrderedMap.h"

#include <optional>

struct ServerStoryAreaDecor {
    // Percent off the buy-all price; -1 (also when absent) or null keeps the previous one.
    std::optional<int> Sale = -1;
    // The price of all the area's remaining decor.
    std::optional<ItemCount> AllCost;
    // Decor id -> decor; replaces the whole list.
    std::optional<engine::json::OrderedMap<int, UserStoryDecor>> Decors;
};

ENGINE_JSON_RECORD(ServerStoryAreaDecor);
