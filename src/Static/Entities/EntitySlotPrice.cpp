/*
 * Chooses the one price to show among a slot's alternatives and maps the record's JSON keys.
 */
#include "Static/Entities/EntitySlotPrice.h"

#include "engine/json/RecordCodec.h"

#include "Static/Items/Item.h"

std::optional<ItemCount> EntitySlotPrice::Price() const
{
    for (const auto& price : Prices) {
        auto item = price.GetItem();
        // A price whose item is not found is passed over here, but can still be returned below as
        // the first entry.
        if (item && item->IsMoney()) {
            return price;
        }
    }
    if (Prices.empty()) {
        return std::nullopt;
    }
    return Prices.front();
}

template <>
struct engine::json::Mapping<EntitySlotPrice> {
    using T = EntitySlotPrice;
    static constexpr auto Fields =
        std::make_tuple(Field("id", &T::Id), Field("price", &T::Prices), Field("lvl", &T::NeedLevel));
};

template struct engine::json::RecordCodec<EntitySlotPrice>;
