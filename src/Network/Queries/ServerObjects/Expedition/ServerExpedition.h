#pragma once
// The expedition ("expdtn").

#include "engine/json/Mapper.h"

#include <optional>

struct ServerExpedition {
    // The player's expedition animals.
    std::optional<engine::json::OrderedMap<int, int>> Animals;
    // Catalogue zoo animal in production.
    std::optional<int> Production;
    // End of that production.
    std::optional<int> ProductionTime;
    // Rewards already taken.
    std::optional<engine::json::OrderedMap<int, int>> GotedRewardsIds;
    std::optional<engine::json::OrderedMap<int, int>> DailyRewards;
    std::optional<engine::json::OrderedMap<int, int>> UnlockAviaries;
    // Number of slots; -1 (absent) leaves the known count unchanged.
    int SlotsCount = -1;
};

template <>
struct engine::json::Mapping<ServerExpedition> {
    using T = ServerExpedition;
    static constexpr auto Fields = std::make_tuple(
        Field("a", &T::Animals),
        Field("prd", &T::Production),
        Field("prd_tm", &T::ProductionTime),
        Field("at", &T::GotedRewardsIds),
        Field("dr", &T::DailyRewards),
        Field("unlock", &T::UnlockAviaries),
        Field("slots", &T::SlotsCount));
};
