#pragma once
// One racing animal of the player ("ranim", keyed by animal id).

#include "Network/Queries/ServerObjects/RaceAnimals/ServerUserAnimalPropery.h"

#include "engine/json/Mapper.h"

#include <optional>

struct ServerUserAnimal {
    std::optional<bool> Bought;
    // Racing properties by property id.
    std::optional<engine::json::OrderedMap<int, ServerUserAnimalPropery>> Types;
    // Time until which the animal is busy.
    std::optional<int> Time;
};

template <>
struct engine::json::Mapping<ServerUserAnimal> {
    using T = ServerUserAnimal;
    static constexpr auto Fields = std::make_tuple(
        Field("b", &T::Bought),
        Field("type", &T::Types),
        Field("rtm", &T::Time));
};
