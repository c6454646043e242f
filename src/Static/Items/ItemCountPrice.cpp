/*
 * Reads and writes the price as "rcnt", next to the fields that a plain ItemCount already maps.
 */
#include "Static/Items/ItemCountPrice.h"

#include "engine/json/RecordCodec.h"

template <>
struct engine::json::Mapping<ItemCountPrice> {
    static constexpr auto Fields = std::tuple_cat(Mapping<ItemCount>::Fields,
        std::make_tuple(Field("rcnt", &ItemCountPrice::Price)));
};

template struct engine::json::RecordCodec<ItemCountPrice>;
