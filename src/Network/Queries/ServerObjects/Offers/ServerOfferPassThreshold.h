#pragma once
// One step of an offer pass: its rewards and the bank position that buys it.

#include "Static/Entities/EntityCount.h"
#include "Static/Items/ItemCount.h"

#include "engine/json/Mapper.h"

#include <optional>
#include <vector>

struct ServerOfferPassThreshold {
    std::optional<std::vector<ItemCount>> Items;
    std::optional<std::vector<EntityCount>> Entities;
    int BankPos = 0;
};

template <>
struct engine::json::Mapping<ServerOfferPassThreshold> {
    using T = ServerOfferPassThreshold;
    static constexpr auto Fields = std::make_tuple(
        Field("reward", &T::Items),
        Field("entities", &T::Entities),
        Field("pos", &T::BankPos));
};
