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

ENGINE_JSON_RECORD(ServerOfferStorageUpgrade);
