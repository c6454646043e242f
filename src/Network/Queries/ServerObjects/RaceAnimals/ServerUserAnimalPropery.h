#pragma once
// One racing property of an animal.

#include "engine/json/Mapper.h"

#include <optional>

struct ServerUserAnimalPropery {
    // End of the property's upgrade.
    std::optional<int> Time;
    std::optional<int> Level;
};

template <>
struct engine::json::Mapping<ServerUserAnimalPropery> {
    using T = ServerUserAnimalPropery;
    static constexpr auto Fields = std::make_tuple(
        Field("tm", &T::Time),
        Field("lvl", &T::Level));
};
