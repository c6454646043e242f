#pragma once
// An item count with a time, such as a running buff and its end.

#include "Static/Items/ItemCount.h"

#include "engine/json/Mapper.h"

#include <cstdint>
#include <memory>

struct ItemCountTime : ItemCount {
    ItemCountTime() = default;
    ItemCountTime(const std::shared_ptr<Item>& item, int count, std::int64_t time) : ItemCount(item, count), Time(time) {}

    std::int64_t Time = 0;

    bool operator==(const ItemCountTime&) const = default;
};

ENGINE_JSON_RECORD(ItemCountTime);

template <>
struct MergeMembers<ItemCountTime> {
    static constexpr auto Members = std::tuple_cat(MergeMembers<ItemCount>::Members,
        std::make_tuple(ParamDecorator("Time", &ItemCountTime::Time, MergeType::REWRITE)));
};
