#pragma once
// An offer of energy packs.

#include "Network/Queries/ServerObjects/Offers/ServerOffer.h"
#include "Network/Queries/ServerObjects/Offers/ServerOfferBankItem.h"

#include "engine/json/Mapper.h"

#include <optional>

struct ServerOfferEnergy : ServerOffer {
    // Bank positions by index.
    std::optional<engine::json::OrderedMap<int, ServerOfferBankItem>> Data;
    // 1 when the offer is for the islands only.
    std::optional<int> IslandOnly;
};

ENGINE_JSON_RECORD(ServerOfferEnergy);
