/*
 * Maps an entity's shop offers to JSON: "n" is the maximum count, "data" the offer ids.
 */
#include "Static/Entities/EntityPrices.h"

#include "engine/json/RecordCodec.h"

template <>
struct engine::json::Mapping<EntityPrices> {
    using T = EntityPrices;
    static constexpr auto Fields = std::make_tuple(Field("n", &T::MaxShopCount), Field("data", &T::ShopsIds));
};

template struct engine::json::RecordCodec<EntityPrices>;
