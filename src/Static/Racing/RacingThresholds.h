#pragma once
// The thresholds of a league for one number of participants, in ascending
// score: the lookups by score rely on that order. Read and written as a JSON
// array of thresholds.

#include "Static/Racing/RacingThreshold.h"

#include "engine/json/Mapper.h"

#include <vector>

class RacingThresholds {
public:
    // 0 for an empty set.
    int GetMaxCount() const;
    // The first whose count reaches the score; none when every one is below it.
    const RacingThreshold* GetNextThresholdByScore(int score) const;
    // The last whose count the score reaches; none when every one is above it.
    const RacingThreshold* GetPreviousThresholdByScore(int score) const;
    const RacingThreshold* GetThresholdByIndex(int index) const;

    std::vector<RacingThreshold> All;
};

template <>
struct engine::json::Codec<RacingThresholds> {
    static bool Read(const Node& node, RacingThresholds& out, ReadContext& context)
    {
        return Codec<std::vector<RacingThreshold>>::Read(node, out.All, context);
    }
    static void Write(const RacingThresholds& value, Value& out)
    {
        Codec<std::vector<RacingThreshold>>::Write(value.All, out);
    }
};

template <>
struct MergeMembers<RacingThresholds> {
    static constexpr std::string_view Name = "RacingThresholds";
    static constexpr auto Members =
        std::make_tuple(ParamDecorator("All", &RacingThresholds::All, MergeType::UPDATE));
};
