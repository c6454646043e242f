/*
 * Ties the storage offer's JSON keys to its members and compiles the codec from that table.
 */
#include "Network/Queries/ServerObjects/Offers/ServerOfferStorageUpgrade.h"

#include "engine/json/RecordCodec.h"

template <>
struct engine::json::Mapping<ServerOfferStorageUpgrade> {
    using T = ServerOfferStorageUpgrade;
    // The ServerOffer keys are joined in front, so the members inherited from it stay in this
    // record's table.
    static constexpr auto Fields = std::tuple_cat(Mapping<ServerOffer>::Fields,
        std::make_tuple(
            Field("s", &T::NeedShow),
            Field("pos", &T::BankPosition),
            Field("cnt", &T::UpgradeLevels),
            Field("item", &T::StorageItem),
            Field("bonus", &T::Bonus),
            Field("bonus_key", &T::BonusTranslationKey)));
};

template struct engine::json::RecordCodec<ServerOfferStorageUpgrade>;
