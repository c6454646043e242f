#pragma once
// One task of the workshop event: an island to pass and its reward.

#include "Static/Items/ItemCount.h"

#include "engine/json/Mapper.h"

#include <optional>
#include <string>

struct ServerStoryOfferWorkshopTask {
    // Story island id.
    std::optional<int> Island;
    std::optional<int> RewardEntityID;
    std::optional<ItemCount> RewardItem;
    std::string Status;
};

template <>
struct engine::json::Mapping<ServerStoryOfferWorkshopTask> {
    using T = ServerStoryOfferWorkshopTask;
    static constexpr auto Fields = std::make_tuple(
        Field("island", &T::Island),
        Field("eid", &T::RewardEntityID),
        Field("its", &T::RewardItem),
        Field("status", &T::Status));
};
