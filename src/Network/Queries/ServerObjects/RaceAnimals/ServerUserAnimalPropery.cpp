/*
 * Reads one racing property: "tm" is the end of its upgrade, whereas the animal's own time uses
 * "rtm".
 */
#include "Network/Queries/ServerObjects/RaceAnimals/ServerUserAnimalPropery.h"

#include "engine/json/RecordCodec.h"

template <>
struct engine::json::Mapping<ServerUserAnimalPropery> {
    using T = ServerUserAnimalPropery;
    static constexpr auto Fields = std::make_tuple(
        Field("tm", &T::Time),
        Field("lvl", &T::Level));
};

template struct engine::json::RecordCodec<ServerUserAnimalPropery>;
