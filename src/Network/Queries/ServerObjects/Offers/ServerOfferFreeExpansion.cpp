/*
 * Maps the expansion offer: the base offer keys, then the bank position, the bought item and the
 * bonus.
 */
#include "Network/Queries/ServerObjects/Offers/ServerOfferFreeExpansion.h"

#include "engine/json/RecordCodec.h"

template <>
struct engine::json::Mapping<ServerOfferFreeExpansion> {
    using T = ServerOfferFreeExpansion;
    // Both bonus members are plain strings, so missing and empty look alike in them.
    static constexpr auto Fields = std::tuple_cat(Mapping<ServerOffer>::Fields,
        std::make_tuple(
            Field("pos", &T::BankPosition),
            Field("item", &T::BuyItemId),
            Field("cnt", &T::BuyItemCount),
            Field("bonus", &T::Bonus),
            Field("bonus_key", &T::BonusTranslationKey)));
};

template struct engine::json::RecordCodec<ServerOfferFreeExpansion>;
