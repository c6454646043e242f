#pragma once
// The party's own settings ("party.json"): the premium production item of each
// guest task type and the item types whose items count against the party storage.

#include "engine/json/Mapper.h"
#include "engine/json/OrderedMap.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class Item;

struct PartyStatic {
    struct PremiumRewardData {
        std::int32_t ItemId = 0;
        // How many of it the player must own.
        std::int32_t Count = 0;

        std::shared_ptr<::Item> Item() const;
        // Held in the current area and the main area together.
        bool HaveItem() const;
    };
    struct PremiumItems {
        // Keyed by guest task type.
        std::optional<engine::json::OrderedMap<std::int32_t, PremiumRewardData>> Data;
    };
    struct StoreItemTypesData {
        std::string ItemType;
    };
    struct StoreItemTypes {
        std::optional<engine::json::OrderedMap<std::int32_t, StoreItemTypesData>> Data;
        // Sent by the server, read by nothing.
        std::int32_t Count = 0;
    };

    std::optional<PremiumItems> PremiumData;
    std::optional<StoreItemTypes> StoreTypesData;

    bool IsHavePremium(int type) const;
    // None without an entry or for an unknown item.
    std::shared_ptr<::Item> GetItemByTaskType(int taskType) const;
    // A new list every call, in the file's order.
    std::vector<std::string> GetStorageItemTypes() const;

private:
    const PremiumRewardData* Entry(int taskType) const;
};

ENGINE_JSON_RECORD(PartyStatic::PremiumRewardData);
ENGINE_JSON_RECORD(PartyStatic::PremiumItems);
ENGINE_JSON_RECORD(PartyStatic::StoreItemTypesData);
ENGINE_JSON_RECORD(PartyStatic::StoreItemTypes);
ENGINE_JSON_RECORD(PartyStatic);
