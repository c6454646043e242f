#pragma once
// The bank position of one animal of an animal offer.

#include "engine/json/Mapper.h"

#include <optional>
#include <string>

struct ServerOfferBuyAnimalsData {
    std::optional<int> BankPosition;
    std::optional<int> OldBankPosition;
    std::string Bonus;
    std::string BonusTranslationKey;
};

ENGINE_JSON_RECORD(ServerOfferBuyAnimalsData);
