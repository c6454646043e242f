#pragma once
// Goods with the price asked for them (market and teletype listings).

#include "Static/Items/ItemCount.h"

#include "engine/json/Mapper.h"

#include <memory>
#include <string>
#include <utility>

struct ItemCountPrice : ItemCount {
    ItemCountPrice() = default;
    ItemCountPrice(const std::shared_ptr<Item>& item, int count, int price, std::string replaceIconPath = {})
        : ItemCount(item, count, std::move(replaceIconPath)), Price(price)
    {
    }
    // The other count's item, count and icon.
    ItemCountPrice(const ItemCount& itemCount, int price) : ItemCount(itemCount.Clone()), Price(price) {}

    // A plain count of the same item with the price as its count.
    ItemCount ItemAndPriceCount() const { return ItemCount(ItemId, Price, ReplaceIconPath); }

    int Price = 0;

    bool operator==(const ItemCountPrice&) const = default;
};

ENGINE_JSON_RECORD(ItemCountPrice);

template <>
struct MergeMembers<ItemCountPrice> {
    static constexpr auto Members = std::tuple_cat(MergeMembers<ItemCount>::Members,
        std::make_tuple(ParamDecorator("Price", &ItemCountPrice::Price, MergeType::REWRITE)));
};
