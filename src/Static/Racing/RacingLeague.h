#pragma once
// One community racing league ("races_leagues.json"): its limits, its
// premium-currency prices and its score thresholds, one set per number of
// participants.

#include "Static/Racing/RacingThresholds.h"
#include "Static/StaticCollectionItemCode.h"

#include "engine/json/Mapper.h"

#include <string>
#include <vector>

class RacingLeague : public StaticCollectionItemCode {
public:
    // Only the first sets are used; larger races share the last of them.
    static constexpr int MAX_THRESHOLD_SETS = 30;

    // Numbers the thresholds of each set and ties them to this league.
    void OnDeserialized();

    // None when the league has fewer sets.
    const RacingThresholds* GetThresholdsByUsersCount(int count) const;
    std::string Name() const;

    int MaxCommunitiesCount = 0;
    int MaxTascsCount = 0;
    // Task slots of one member before any bought slot.
    int TaskCountForUser = 0;
    int MaxMembers = 0;
    int AdditionSlotPrice = 0;
    int CooldownTime = 0;
    int CooldownForcePrice = 0;
    int MixForcePrice = 0;
    std::vector<RacingThresholds> Thresholds;
};

ENGINE_JSON_RECORD(RacingLeague);

template <>
struct MergeMembers<RacingLeague> {
    using T = RacingLeague;
    static constexpr std::string_view Name = "RacingLeague";
    static constexpr auto Members = std::tuple_cat(MergeMembers<StaticCollectionItemCode>::Members,
        std::make_tuple(ParamDecorator("MaxCommunitiesCount", &T::MaxCommunitiesCount, MergeType::REWRITE),
            ParamDecorator("MaxTascsCount", &T::MaxTascsCount, MergeType::REWRITE),
            ParamDecorator("TaskCountForUser", &T::TaskCountForUser, MergeType::REWRITE),
            ParamDecorator("MaxMembers", &T::MaxMembers, MergeType::REWRITE),
            ParamDecorator("AdditionSlotPrice", &T::AdditionSlotPrice, MergeType::REWRITE),
            ParamDecorator("CooldownTime", &T::CooldownTime, MergeType::REWRITE),
            ParamDecorator("CooldownForcePrice", &T::CooldownForcePrice, MergeType::REWRITE),
            ParamDecorator("MixForcePrice", &T::MixForcePrice, MergeType::REWRITE),
            ParamDecorator("Thresholds", &T::Thresholds, MergeType::UPDATE)));
};
