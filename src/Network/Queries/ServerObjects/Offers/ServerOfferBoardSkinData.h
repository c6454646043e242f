#pragma once
// The skin of an order-board skin offer and its labels.

#include "Static/Items/ItemCount.h"

#include "engine/json/Mapper.h"

#include <optional>
#include <string>
#include <vector>

struct ServerOfferBoardSkinData {
    std::optional<int> BankPos;
    std::optional<ItemCount> MainItem;
    std::optional<std::vector<ItemCount>> Items;
    // Sale label at the top.
    std::string SaleTop;
    // Translation key of the sale label at the bottom.
    std::string SaleKeyBottom;
};

ENGINE_JSON_RECORD(ServerOfferBoardSkinData);
