#pragma once
// One gift the server keeps for the player: its type (the list it came in),
// its id, what it gives and who sent it.

#include "Static/Items/ItemCount.h"

#include "engine/json/Value.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

struct UserGift {
    UserGift() = default;
    // A null gift object keeps every member empty, the type too.
    UserGift(const std::string& type, const engine::json::Value& gift);

    std::string Type;
    std::optional<std::int32_t> Id;
    std::vector<ItemCount> Items;
    // The sender's first and last name.
    std::string User;
};
