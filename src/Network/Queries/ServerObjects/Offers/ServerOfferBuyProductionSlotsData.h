#pragma once
// One pack of production slots: how many and the bank position that buys them.

#include "engine/json/Mapper.h"

#include <optional>
#include <string>

struct ServerOfferBuyProductionSlotsData {
    std::optional<int> BankPosition;
    std::optional<int> Slots;
    std::string Bonus;
};

ENGINE_JSON_RECORD(ServerOfferBuyProductionSlotsData);
