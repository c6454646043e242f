#pragma once
// One reward of the online bonus: the time online it needs.

#include "Network/Queries/ServerObjects/Adverts/ServerAdReward.h"
#include "Static/Items/ItemCount.h"

#include "engine/json/Mapper.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

struct ServerOfferOnlineBonusTask {
    std::string Status;
    // Online time needed.
    std::optional<std::int64_t> NeedTime;
    // Advert point id.
    std::optional<int> AdvertId;
    std::optional<std::vector<ItemCount>> Reward;
    std::optional<ServerAdReward> AdvertReward;
};

template <>
struct engine::json::Mapping<ServerOfferOnlineBonusTask> {
    using T = ServerOfferOnlineBonusTask;
    static constexpr auto Fields = std::make_tuple(
        Field("s", &T::Status),
        Field("tm", &T::NeedTime),
        Field("advert_id", &T::AdvertId),
        Field("rits", &T::Reward),
        Field("advert_reward", &T::AdvertReward));
};
