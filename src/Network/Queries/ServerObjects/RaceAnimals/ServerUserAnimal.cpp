/*
 * Reads one racing animal. Despite its singular key, "type" is a map of property records by
 * property id.
 */
#include "Network/Queries/ServerObjects/RaceAnimals/ServerUserAnimal.h"

#include "engine/json/RecordCodec.h"

template <>
struct engine::json::Mapping<ServerUserAnimal> {
    using T = ServerUserAnimal;
    static constexpr auto Fields = std::make_tuple(
        Field("b", &T::Bought),
        Field("type", &T::Types),
        Field("rtm", &T::Time));
};

template struct engine::json::RecordCodec<ServerUserAnimal>;
