#pragma once
// The player record's first section: the account, the bank, the items, the
// maps and the shop.
// Each section's copy, move and destruction compile in its own source, in
// parallel with the others' (see ServerUser.h).

#include "Network/Queries/ServerObjects/Map/ServerUserMap.h"
#include "Network/Queries/ServerObjects/Shop/ServerShopItem.h"
#include "Network/Queries/ServerObjects/User/ServerUserInfo.h"
#include "Static/Bank/BankItem.h"

#include "engine/core/SpecialMembers.h"
#include "engine/json/OrderedMap.h"
#include "engine/json/Value.h"

#include <optional>
#include <string>
#include <vector>

struct ServerUserFarmSection {
    ENGINE_DECLARE_SPECIAL_MEMBERS(ServerUserFarmSection);

    // Carried, not read by the client.
    std::optional<bool> CrashLog;
    std::optional<ServerUserInfo> Info;
    // The bank positions, turned into bank items by the bank model.
    engine::json::Value Bank;
    // Mobile store positions by position key.
    std::optional<engine::json::OrderedMap<std::string, BankItem>> BankPos;
    // Real-money positions by position key.
    std::optional<engine::json::OrderedMap<std::string, engine::json::Value>> RealBankPos;
    // Item id -> count on the home farm.
    std::optional<engine::json::OrderedMap<int, int>> Items;
    // Area id -> (item id -> count) for the story areas.
    std::optional<engine::json::OrderedMap<int, engine::json::OrderedMap<int, int>>> AreaItems;
    // By area id.
    std::optional<engine::json::OrderedMap<int, ServerUserMap>> Maps;
    // Bought map expansions.
    std::optional<std::vector<int>> Expansions;
    // The whole shop, replacing the player's.
    std::optional<engine::json::OrderedMap<int, ServerShopItem>> Shop;
    // Changed shop entries, merged into the shop.
    std::optional<engine::json::OrderedMap<int, ServerShopItem>> UpgradeShop;
};
