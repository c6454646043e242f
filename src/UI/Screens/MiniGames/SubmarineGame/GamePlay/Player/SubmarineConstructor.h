#pragma once
// Which look of a submarine part shows for an upgrade's progress.

#include <string>

class SubmarineConstructor {
public:
    SubmarineConstructor() = delete;

    // max(1, ⌈progress × 3⌉): level 1 up to a third, 2 up to two thirds, 3 up to
    // the end; not capped, so a progress above 1 gives 4 or more.
    static int GetVisibleLevelByUpgradeLevel(float progress);
    static std::string GetPartName(const std::string& prefix, float progress);
};
