/*
 * Maps a bomb's four optional members to their JSON keys, one field for each.
 */
#include "Static/Expedition/Bomb.h"

#include "engine/json/RecordCodec.h"

template <>
struct engine::json::Mapping<Bomb> {
    using T = Bomb;
    static constexpr auto Fields = std::make_tuple(Field("id", &T::Id), Field("advert_id", &T::AdvertId),
        Field("radius", &T::Radius), Field("force", &T::Force));
};

template struct engine::json::RecordCodec<Bomb>;
