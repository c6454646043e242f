#pragma once
// A number of pieces of one catalogue item: prices, rewards, needs and drops.

#include "engine/json/Mapper.h"

#include <optional>
#include <string>
#include <utility>

struct ItemCount {
    ItemCount() = default;
    ItemCount(int itemId, int count, std::string replaceIconPath = {})
        : ItemId(itemId), Count(count), ReplaceIconPath(std::move(replaceIconPath))
    {
    }

    void AddCount(int count) { Count += count; }

    int ItemId = 0;
    int Count = 0;
    // Shown in place of the item's own icon when set.
    std::string ReplaceIconPath;
    std::optional<float> BonusPercent;

    bool operator==(const ItemCount&) const = default;
};

template <>
struct engine::json::Mapping<ItemCount> {
    using T = ItemCount;
    static constexpr auto Fields = std::make_tuple(
        Field("id", &T::ItemId),
        Field("cnt", &T::Count),
        Field("icon", &T::ReplaceIconPath).OmitDefault(),
        Field("prc", &T::BonusPercent));
};
