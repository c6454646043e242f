#include "Network/Queries/ServerObjects/Offers/ServerOfferBuyAnimalsData.h"

#include "engine/json/RecordCodec.h"

template <>
struct engine::json::Mapping<ServerOfferBuyAnimalsData> {
    using T = ServerOfferBuyAnimalsData;
    static constexpr auto Fields = std::make_tuple(
        Field("pos", &T::BankPosition),
        Field("old_pos", &T::OldBankPosition),
        Field("bonus", &T::Bonus),
        Field("bonus_key", &T::BonusTranslationKey));
};

template struct engine::json::RecordCodec<ServerOfferBuyAnimalsData>;
