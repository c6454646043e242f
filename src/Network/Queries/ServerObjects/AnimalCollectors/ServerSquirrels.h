#pragma once
// The squirrel houses ("squirrels"); the dog houses come in the same shape.

#include "Network/Queries/ServerObjects/AnimalCollectors/ServerAnimalCollector.h"

#include "engine/json/Mapper.h"

#include <optional>

struct ServerSquirrels : ServerAnimalCollector {
    // Number of squirrels.
    std::optional<int> Squirrels;
};

template <>
struct engine::json::Mapping<ServerSquirrels> {
    using T = ServerSquirrels;
    static constexpr auto Fields = std::tuple_cat(Mapping<ServerAnimalCollector>::Fields,
        std::make_tuple(
            Field("squirrels", &T::Squirrels)));
};
