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

template <>
struct engine::json::Mapping<ServerOfferBuyAnimalsData> {
    using T = ServerOfferBuyAnimalsData;
    static constexpr auto Fields = std::make_tuple(
        Field("pos", &T::BankPosition),
        Field("old_pos", &T::OldBankPosition),
        Field("bonus", &T::Bonus),
        Field("bonus_key", &T::BonusTranslationKey));
};
