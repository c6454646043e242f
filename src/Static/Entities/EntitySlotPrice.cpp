#include "Static/Entities/EntitySlotPrice.h"

#include "Static/Items/Item.h"

std::optional<ItemCount> EntitySlotPrice::Price() const
{
    for (const auto& price : Prices) {
        auto item = price.GetItem();
        if (item && item->IsMoney()) {
            return price;
        }
    }
    if (Prices.empty()) {
        return std::nullopt;
    }
    return Prices.front();
}
