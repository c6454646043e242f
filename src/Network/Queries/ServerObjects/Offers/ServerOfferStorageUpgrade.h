#pragma once
// An offer of storage levels.

#include "Network/Queries/ServerObjects/Offers/ServerOffer.h"

#include "engine/json/Mapper.h"

#include <optional>
#include <string>

struct ServerOfferStorageUpgrade : ServerOffer {
    std::optional<bool> NeedShow;
    std::optional<int> BankPosition;
    // Storage levels added.
    std::optional<int> UpgradeLevels;
    // Item id of the storage.
    std::optional<int> StorageItem;
    std::string Bonus;
    std::string BonusTranslationKey;
};

template <>
struct engine::json::Mapping<ServerOfferStorageUpgrade> {
    using T = ServerOfferStorageUpgrade;
    static constexpr auto Fields = std::tuple_cat(Mapping<ServerOffer>::Fields,
        std::make_tuple(
            Field("s", &T::NeedShow),
            Field("pos", &T::BankPosition),
            Field("cnt", &T::UpgradeLevels),
            Field("item", &T::StorageItem),
            Field("bonus", &T::Bonus),
            Field("bonus_key", &T::BonusTranslationKey)));
};
