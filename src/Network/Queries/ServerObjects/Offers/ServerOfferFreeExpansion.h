#pragma once
// An offer that comes with a map expansion.

#include "Network/Queries/ServerObjects/Offers/ServerOffer.h"

#include "engine/json/Mapper.h"

#include <optional>
#include <string>

struct ServerOfferFreeExpansion : ServerOffer {
    std::optional<int> BankPosition;
    // Item id bought.
    std::optional<int> BuyItemId;
    std::optional<int> BuyItemCount;
    std::string Bonus;
    std::string BonusTranslationKey;
};

ENGINE_JSON_RECORD(ServerOfferFreeExpansion);
