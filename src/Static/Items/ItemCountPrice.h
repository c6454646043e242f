#pragma once
// Goods with the price asked for them (market and teletype listings).

#include "Static/Items/ItemCount.h"

#include "engine/json/Mapper.h"

struct ItemCountPrice : ItemCount {
    int Price = 0;

    bool operator==(const ItemCountPrice&) const = default;
};

template <>
struct engine::json::Mapping<ItemCountPrice> {
    static constexpr auto Fields = std::tuple_cat(Mapping<ItemCount>::Fields,
        std::make_tuple(Field("rcnt", &ItemCountPrice::Price)));
};
