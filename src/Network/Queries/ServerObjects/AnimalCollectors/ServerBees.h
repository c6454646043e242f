#pragma once
// The hives and their bees ("bee").

#include "Network/Queries/ServerObjects/AnimalCollectors/ServerAnimalCollector.h"

#include "engine/json/Mapper.h"

#include <optional>

struct ServerBees : ServerAnimalCollector {
    // Number of bees.
    std::optional<int> Bee;
};

template <>
struct engine::json::Mapping<ServerBees> {
    using T = ServerBees;
    static constexpr auto Fields = std::tuple_cat(Mapping<ServerAnimalCollector>::Fields,
        std::make_tuple(
            Field("bee", &T::Bee)));
};
