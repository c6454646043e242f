#pragma once
// A price entry whose count may be fractional (shop prices per piece). The
// whole count is the fraction cut toward zero; a fraction of zero means the
// count is whole.

#include "Static/Items/ItemCount.h"

#include "engine/json/Mapper.h"

#include <memory>

struct ItemFCount : ItemCount {
    ItemFCount() = default;
    ItemFCount(const std::shared_ptr<Item>& item, double count);

    // The fractional count when it is not 0, else the whole count.
    double FCount() const;
    // The whole count when the fraction is 0, else the fraction cut toward zero.
    int GetCount() const;
    // Sets the fraction and the whole count to the value.
    void SetCount(int value);

    // FCount x n rounded up, computed in decimal so that 0.1 x 30 is 3, and held
    // to the range of a 32-bit integer.
    int GetCeilCount(int n) const;
    // A plain count of the same item id with GetCeilCount(n).
    ItemCount GetCeilItemCount(int n) const { return ItemCount(ItemId, GetCeilCount(n)); }

private:
    friend struct engine::json::Mapping<ItemFCount>;
    friend struct MergeMembers<ItemFCount>;

    double _fractionalCount = 0;
};

ENGINE_JSON_RECORD(ItemFCount);

template <>
struct MergeMembers<ItemFCount> {
    static constexpr auto Members = std::tuple_cat(MergeMembers<ItemCount>::Members,
        std::make_tuple(ParamDecorator("fcnt", &ItemFCount::_fractionalCount, MergeType::REWRITE)));
};
