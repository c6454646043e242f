/*
 * Finds thresholds by linear scan, returning pointers into All that hold only until the vector
 * changes.
 */
#include "Static/Racing/RacingThresholds.h"

#include <algorithm>

int RacingThresholds::GetMaxCount() const
{
    return All.empty() ? 0 : All.back().Count;
}

const RacingThreshold* RacingThresholds::GetNextThresholdByScore(int score) const
{
    // With counts 10, 20 and 30, a score of 15 finds 20, and a score of 20 also finds 20.
    auto found = std::find_if(All.begin(), All.end(), [score](const RacingThreshold& t) { return t.Count >= score; });
    return found == All.end() ? nullptr : &*found;
}

const RacingThreshold* RacingThresholds::GetPreviousThresholdByScore(int score) const
{
    // Scans from the end, so the first match is the highest threshold reached: 15 finds 10 in the
    // same set.
    auto found = std::find_if(All.rbegin(), All.rend(), [score](const RacingThreshold& t) { return t.Count <= score; });
    return found == All.rend() ? nullptr : &*found;
}

const RacingThreshold* RacingThresholds::GetThresholdByIndex(int index) const
{
    auto found = std::find_if(All.begin(), All.end(), [index](const RacingThreshold& t) { return t.Index == index; });
    return found == All.end() ? nullptr : &*found;
}
