#pragma once
// What a production-slots offer shows beside one bank position.

#include "engine/json/Mapper.h"

#include <optional>
#include <string>

struct ServerOfferBuyProductionPositionInfo {
    std::optional<int> OldBankPosition;
    std::string Bonus;
};

ENGINE_JSON_RECORD(ServerOfferBuyProductionPositionInfo);
