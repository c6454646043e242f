#pragma once
// Which look of a submarine part shows for an upgrade's progress, and where
// the looks are in the figure's skeleton.

#include <string>

class SubmarineConstructor {
public:
    static constexpr int MAX_LEVEL = 3;
    static constexpr const char* GROUP_BODY = "body";
    static constexpr const char* GROUP_PERISCOPE = "poreskop";
    static constexpr const char* GROUP_SCREW = "skrew";
    static constexpr const char* PREFIX_BODY = "body_level";
    static constexpr const char* PREFIX_PERISCOPE = "periscope_level";
    static constexpr const char* PREFIX_SCREW = "skrew_level";

    SubmarineConstructor() = delete;

    // max(1, ⌈progress × 3⌉): level 1 up to a third, 2 up to two thirds, 3 up to
    // the end; not capped, so a progress above 1 gives 4 or more.
    static int GetVisibleLevelByUpgradeLevel(float progress);
    static std::string GetPartName(const std::string& prefix, float progress);
};
