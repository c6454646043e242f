#pragma once
// One wish: a fruit tree (area and map object) or a train box (slot) that the
// player asks friends to help with.

#include "Network/Queries/ServerObjects/User/ServerUserRef.h"
#include "Network/Queries/ServerObjects/Wishes/UserWishType.h"

#include "engine/json/Mapper.h"

#include <optional>

struct ServerUserWish {
    // Area of a fruit-tree wish.
    std::optional<int> AreaId;
    // Map object of a fruit-tree wish.
    std::optional<int> ObjectId;
    // Box slot of a train wish.
    std::optional<int> SlotId;
    // Present as 0 until the server says otherwise.
    std::optional<int> Status = 0;
    // The player who helped; absent until someone has.
    ServerUserRef User;

    // Train with a slot; else a fruit tree with both its area and its object;
    // else None, which the wishes model reports.
    UserWishType Type() const;
};

ENGINE_JSON_RECORD(ServerUserWish);
