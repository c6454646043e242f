#pragma once
// The shop offers that sell successive copies of an entity: the offer at index
// k sells it while k copies stand on the map.

#include "engine/json/Mapper.h"

#include <vector>

struct EntityPrices {
    int MaxShopCount = 0;
    std::vector<int> ShopsIds;
};

template <>
struct engine::json::Mapping<EntityPrices> {
    using T = EntityPrices;
    static constexpr auto Fields = std::make_tuple(Field("n", &T::MaxShopCount), Field("data", &T::ShopsIds));
};
