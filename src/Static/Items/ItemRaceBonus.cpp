/*
 * Maps the "bonus" member after all the fields of a plain Item.
 */
#include "Static/Items/ItemRaceBonus.h"

#include "engine/json/RecordCodec.h"

template <>
struct engine::json::Mapping<ItemRaceBonus> {
    static constexpr auto Fields =
        std::tuple_cat(Mapping<Item>::Fields, std::make_tuple(Field("bonus", &ItemRaceBonus::Bonus)));
};

template struct engine::json::RecordCodec<ItemRaceBonus>;
