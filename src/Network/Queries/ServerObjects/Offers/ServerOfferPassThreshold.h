#pragma once
// One open step of an offer pass: its prizes and the bank position that sells
// it (0 for a free step).

#include "Static/Items/ItemCount.h"

#include "engine/json/Mapper.h"

#include <optional>
#include <string>
#include <vector>

struct ServerOfferPassThreshold {
    // An entity prize: the entity under "ent_id" or "id".
    struct EntityPrize {
        int EntId = 0;
        int Id = 0;
        int Count = 0;
        std::string Icon;

        int EntityId() const { return EntId != 0 ? EntId : Id; }
    };

    std::optional<std::vector<ItemCount>> Items;
    std::optional<std::vector<EntityPrize>> Entities;
    int BankPos = 0;
};

ENGINE_JSON_RECORD(ServerOfferPassThreshold::EntityPrize);
ENGINE_JSON_RECORD(ServerOfferPassThreshold);
