#pragma once
// One gift the player has received, with its sender.

#include "Network/Queries/ServerObjects/User/ServerUserInfo.h"
#include "Static/Items/ItemCount.h"

#include "engine/json/Mapper.h"

#include <optional>
#include <string>
#include <vector>

struct ServerGift {
    std::optional<int> Id;
    std::optional<std::vector<ItemCount>> Items;
    // The sender by uid.
    std::optional<engine::json::OrderedMap<std::string, ServerUserInfo>> User;
};

ENGINE_JSON_RECORD(ServerGift);
