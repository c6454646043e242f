#pragma once
// A shop item with a number of purchases: what that many purchases cost and give.

#include "Static/Items/ItemCountExtension.h"
#include "Static/Shop/ShopItemItem.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <memory>
#include <vector>

template <class T>
struct ShopItemCount {
    // Each price entry for Count purchases, rounded up; empty without prices.
    std::vector<ItemCount> GetPrice() const
    {
        std::vector<ItemCount> price;
        if (ShopItem && ShopItem->Prices) {
            for (const auto& entry : *ShopItem->Prices) {
                price.push_back(entry.GetCeilItemCount(Count));
            }
        }
        return price;
    }

    // The extra items and, for an item, its pieces, merged by item, times Count.
    std::vector<ItemCount> GetReward() const
    {
        if (!ShopItem) {
            return {};
        }
        std::vector<ItemCount> reward = ShopItem->AddItems;
        if (const auto* item = dynamic_cast<const ShopItemItem*>(ShopItem.get())) {
            reward.push_back(item->GetItemCount());
        }
        reward = ItemCountExtension::SumItemCounts(reward);
        for (auto& entry : reward) {
            entry.Count = Times(entry.Count);
        }
        return reward;
    }

    std::shared_ptr<T> ShopItem;
    int Count = 0;

private:
    // Held to the range of a 32-bit count, as the prices are.
    int Times(int amount) const
    {
        auto product = static_cast<std::int64_t>(amount) * Count;
        return static_cast<int>(std::clamp<std::int64_t>(
            product, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
    }
};
