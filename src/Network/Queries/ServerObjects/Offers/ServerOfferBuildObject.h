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

template <>
struct engine::json::Mapping<ServerOfferBuildObject> {
    using T = ServerOfferBuildObject;
    static constexpr auto Fields = std::tuple_cat(Mapping<ServerOffer>::Fields,
        std::make_tuple(
            Field("pos", &T::BankPosition),
            Field("old_pos", &T::OldBankPosition),
            Field("item", &T::ItemTicket),
            Field("cnt", &T::CountTicket),
            Field("bonus", &T::Bonus),
            Field("bonus_key", &T::BonusTranslationKey)));
};
