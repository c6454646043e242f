/*
 * Maps the time to "tm" after the ItemCount fields; OmitDefault is set on that field alone.
 */
#include "Static/Items/ItemCountTime.h"

#include "engine/json/RecordCodec.h"

template <>
struct engine::json::Mapping<ItemCountTime> {
    static constexpr auto Fields = std::tuple_cat(Mapping<ItemCount>::Fields,
        std::make_tuple(Field("tm", &ItemCountTime::Time).OmitDefault()));
};

template struct engine::json::RecordCodec<ItemCountTime>;
