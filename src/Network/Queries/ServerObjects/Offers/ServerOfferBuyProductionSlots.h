#pragma once
// An offer of production slot packs.

#include "Network/Queries/ServerObjects/Offers/ServerOffer.h"
#include "Network/Queries/ServerObjects/Offers/ServerOfferBuyProductionPositionInfo.h"
#include "Network/Queries/ServerObjects/Offers/ServerOfferBuyProductionSlotsData.h"

#include "engine/json/Mapper.h"

#include <optional>
#include <string>

struct ServerOfferBuyProductionSlots : ServerOffer {
    // Slot packs by index.
    std::optional<engine::json::OrderedMap<int, ServerOfferBuyProductionSlotsData>> Data;
    // Extra data by bank position.
    std::optional<engine::json::OrderedMap<int, ServerOfferBuyProductionPositionInfo>> PositionInfo;
    std::string BonusTranslationKey;
};

ENGINE_JSON_RECORD(ServerOfferBuyProductionSlots);
