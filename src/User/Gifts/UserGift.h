#pragma once
// A gift waiting for the player: its type names it to the server, its sender
// and the items it holds. A community gift shows as a letter.

#include "Static/Items/ItemCount.h"

#include <string>
#include <vector>

struct UserGift {
    static constexpr const char* COMMUNITY_PREFIX = "comm";

    std::string Type;
    // The sender's name.
    std::string User;
    std::vector<ItemCount> Items;

    bool IsCommunity() const { return Type.starts_with(COMMUNITY_PREFIX); }
};
