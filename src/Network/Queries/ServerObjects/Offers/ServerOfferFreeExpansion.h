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

template <>
struct engine::json::Mapping<ServerOfferFreeExpansion> {
    using T = ServerOfferFreeExpansion;
    static constexpr auto Fields = std::tuple_cat(Mapping<ServerOffer>::Fields,
        std::make_tuple(
            Field("pos", &T::BankPosition),
            Field("item", &T::BuyItemId),
            Field("cnt", &T::BuyItemCount),
            Field("bonus", &T::Bonus),
            Field("bonus_key", &T::BonusTranslationKey)));
};
