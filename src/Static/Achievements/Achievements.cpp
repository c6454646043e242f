/*
 * Passes AfterMerge on to each non-null achievement, so that its ranks point back to it.
 */
#include "Static/Achievements/Achievements.h"

#include "Utils/MergeUtil/MergeUtil.h"

void Achievements::AfterMerge()
{
    for (const auto& [id, achievement] : *All) {
        if (achievement) {
            achievement->AfterMerge();
        }
    }
}

template Achievements& MergeUtil::Merge(Achievements&, const Achievements&);
