#pragma once
// The houses of one kind of animal collector (hives, hedgehog, squirrel and dog
// houses): their slots, the product collected and the trees they collect from.
// Each kind reads its animal count from its own key; the dogs' is "dogs".

#include "engine/json/Mapper.h"

#include <cstdint>
#include <optional>
#include <vector>

struct ServerAnimalCollector {
    // The product collected so far and its rate.
    struct AnimalCollectorSlot {
        // Product collected so far.
        std::optional<float> HiveValue;
        // Product per unit of time.
        std::optional<float> Speed;
        // Time stamp of that value.
        std::optional<std::int64_t> Time;
    };

    // A tree the animals collect from.
    struct AnimalCollectorTree {
        // Map object id of the tree.
        int Id = 0;
        // What the tree holds.
        float TreeValue = 0;
        // Time stamp of that value.
        std::int64_t Time = 0;
        // Rate of the tree.
        float Speed = 0;
        int AreaId = 0;
    };

    // Number of house slots.
    std::optional<int> Slots;
    // Number of animals; only the dogs' model reads it.
    std::optional<int> AnimalsCount;
    // State of the collected product.
    std::optional<AnimalCollectorSlot> Slot;
    // The trees the animals collect from.
    std::optional<std::vector<AnimalCollectorTree>> Trees;
};

ENGINE_JSON_RECORD(ServerAnimalCollector::AnimalCollectorSlot);

ENGINE_JSON_RECORD(ServerAnimalCollector::AnimalCollectorTree);

template <>
struct engine::json::Mapping<ServerAnimalCollector> {
    using T = ServerAnimalCollector;
    static constexpr auto Fields = std::make_tuple(
        Field("slots", &T::Slots),
        Field("dogs", &T::AnimalsCount),
        Field("slot", &T::Slot),
        Field("tree", &T::Trees));
};
ENGINE_JSON_RECORD(ServerAnimalCollector);
