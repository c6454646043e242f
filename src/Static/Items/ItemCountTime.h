#pragma once
// An item count with a time, such as a running buff and its end.

#include "Static/Items/ItemCount.h"

#include "engine/json/Mapper.h"

#include <cstdint>

struct ItemCountTime : ItemCount {
    std::int64_t Time = 0;

    bool operator==(const ItemCountTime&) const = default;
};

template <>
struct engine::json::Mapping<ItemCountTime> {
    static constexpr auto Fields = std::tuple_cat(Mapping<ItemCount>::Fields,
        std::make_tuple(Field("tm", &ItemCountTime::Time).OmitDefault()));
};
