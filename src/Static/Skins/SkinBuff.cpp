/*
 * Maps a skin's buff to the JSON keys "type", "prc", "value" and "item" and instantiates its
 * codec.
 */
#include "Static/Skins/SkinBuff.h"

#include "engine/json/RecordCodec.h"

template <>
struct engine::json::Mapping<SkinBuff> {
    using T = SkinBuff;
    static constexpr auto Fields = std::make_tuple(
        Field("type", &T::Type), Field("prc", &T::Percent), Field("value", &T::Value), Field("item", &T::ItemId));
};

template struct engine::json::RecordCodec<SkinBuff>;
