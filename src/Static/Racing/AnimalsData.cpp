/*
 * Passes the after-merge step on to each animal, skipping null entries, and instantiates the
 * collection's merge.
 */
#include "Static/Racing/AnimalsData.h"

#include "Utils/MergeUtil/MergeUtil.h"

void AnimalsData::AfterMerge()
{
    for (const auto& [id, animal] : *All) {
        if (animal) {
            animal->AfterMerge();
        }
    }
}

template AnimalsData& MergeUtil::Merge(AnimalsData&, const AnimalsData&);
