#pragma once
// One task of the zoo event: items to hand in for an animal of a type.

#include "Static/Items/ItemCount.h"

#include "engine/json/Mapper.h"

#include <optional>
#include <string>
#include <vector>

struct ServerStoryOfferZooTask {
    struct OfferData {
        std::optional<int> AnimalTypeId;
    };

    std::optional<int> EntityId;
    // Items to hand in.
    std::optional<std::vector<ItemCount>> InItems;
    // Story island id.
    std::optional<int> Island;
    std::optional<OfferData> Data;
    std::string Status;
    std::optional<ItemCount> Reward;
};

template <>
struct engine::json::Mapping<ServerStoryOfferZooTask::OfferData> {
    using T = ServerStoryOfferZooTask::OfferData;
    static constexpr auto Fields = std::make_tuple(Field("animal_type", &T::AnimalTypeId));
};

template <>
struct engine::json::Mapping<ServerStoryOfferZooTask> {
    using T = ServerStoryOfferZooTask;
    static constexpr auto Fields = std::make_tuple(
        Field("eid", &T::EntityId),
        Field("in_items", &T::InItems),
        Field("island", &T::Island),
        Field("data", &T::Data),
        Field("status", &T::Status),
        Field("its", &T::Reward));
};
