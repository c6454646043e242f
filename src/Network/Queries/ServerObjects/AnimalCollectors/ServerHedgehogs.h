#pragma once
// The hedgehog houses ("hedgehogs").

#include "Network/Queries/ServerObjects/AnimalCollectors/ServerAnimalCollector.h"

#include "engine/json/Mapper.h"

#include <optional>

struct ServerHedgehogs : ServerAnimalCollector {
    // Number of hedgehogs.
    std::optional<int> Hedgehogs;
};

template <>
struct engine::json::Mapping<ServerHedgehogs> {
    using T = ServerHedgehogs;
    static constexpr auto Fields = std::tuple_cat(Mapping<ServerAnimalCollector>::Fields,
        std::make_tuple(
            Field("hedgehogs", &T::Hedgehogs)));
};
