#pragma once
// One step of an offer pass: its rewards and the bank position that buys it.

#include "Static/Entities/EntityCount.h"
#include "Static/Items/ItemCount.h"

#include "engine/json/Mapper.h"

#include <optional>
#include <vector>

struct ServerOfferPassThreshold {
    std::optional<std::vector<ItemCount>> Items;
    std::optional<std::vector<EntityCount>> Entities;
    int BankPos = 0;
};

ENGINE_JSON_RECORD(ServerOfferPassThreshold);
