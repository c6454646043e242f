/*
 * Maps a map object's advert offer; the reward is optional, while the advert id falls back to 0.
 */
#include "Network/Queries/ServerObjects/Map/ServerAdvertObject.h"

#include "engine/json/RecordCodec.h"

template <>
struct engine::json::Mapping<ServerAdvertObject> {
    using T = ServerAdvertObject;
    static constexpr auto Fields = std::make_tuple(Field("advert_id", &T::AdvertId), Field("reward", &T::AdReward));
};

template struct engine::json::RecordCodec<ServerAdvertObject>;
