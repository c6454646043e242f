#pragma once
// One achievement ("achievements.json"): what it counts, its ranks by id and
// the group it belongs to.

#include "Static/Achievements/AchievementRank.h"
#include "Static/StaticCollectionItemCode.h"

#include "engine/json/Mapper.h"
#include "engine/json/OrderedMap.h"

#include <memory>
#include <string>

class AchievementGroup;

class Achievement : public StaticCollectionItemCode, public std::enable_shared_from_this<Achievement> {
public:
    // Gives each rank its key as id.
    void OnDeserialized();
    // Ties every rank to this achievement; only for an achievement held by a shared pointer.
    void AfterMerge();

    // None when the catalogue has no such group.
    std::shared_ptr<AchievementGroup> Group() const;

    // In order of their ids.
    engine::json::OrderedMap<int, AchievementRank> Ranks;
    std::string Type;
    int group = 0;
    int AdvertId = 0;
};

ENGINE_JSON_RECORD(Achievement);

template <>
struct MergeMembers<Achievement> {
    using T = Achievement;
    static constexpr std::string_view Name = "Achievement";
    static constexpr auto Members = std::tuple_cat(MergeMembers<StaticCollectionItemCode>::Members,
        std::make_tuple(ParamDecorator("Ranks", &T::Ranks, MergeType::UPDATE),
            ParamDecorator("Type", &T::Type, MergeType::REWRITE),
            ParamDecorator("group", &T::group, MergeType::REWRITE),
            ParamDecorator("AdvertId", &T::AdvertId, MergeType::REWRITE)));
};
