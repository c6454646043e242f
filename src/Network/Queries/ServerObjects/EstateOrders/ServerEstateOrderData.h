#pragma once
// What an estate (helicopter) order asks for.

#include "engine/json/Mapper.h"

#include <optional>
#include <string>
#include <vector>

struct ServerEstateOrderData {
    // Title key.
    std::string Title;
    std::string Type;
    // Picture name.
    std::string Image;
    // Item ids.
    std::optional<std::vector<int>> Items;
    // Produced item ids.
    std::optional<std::vector<int>> OutItems;
    // Contract ids.
    std::optional<std::vector<int>> Contracts;
    // Entity ids.
    std::optional<std::vector<int>> Entities;
    std::optional<int> Count;
};

ENGINE_JSON_RECORD(ServerEstateOrderData);
