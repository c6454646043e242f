#pragma once
// A few-bank-positions offer that names the panels showing it.

#include "Network/Queries/ServerObjects/Offers/ServerOfferOfFewBankItems.h"

#include "engine/json/Mapper.h"

#include <optional>
#include <string>
#include <vector>

struct ServerOfferBuyItems3 : ServerOfferOfFewBankItems {
    std::optional<std::vector<std::string>> Panels;
};

ENGINE_JSON_RECORD(ServerOfferBuyItems3);
