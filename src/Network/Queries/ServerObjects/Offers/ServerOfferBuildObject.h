#pragma once
// An offer to buy a building, or the tickets that build it.

#include "Network/Queries/ServerObjects/Offers/ServerOffer.h"

#include "engine/json/Mapper.h"

#include <optional>
#include <string>

struct ServerOfferBuildObject : ServerOffer {
    std::optional<int> BankPosition;
    std::optional<int> OldBankPosition;
    // Ticket item id.
    std::optional<int> ItemTicket;
    std::optional<int> CountTicket;
    std::string Bonus;
    std::string BonusTranslationKey;
};

ENGINE_JSON_RECORD(ServerOfferBuildObject);
