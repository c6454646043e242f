/*
 * Instantiates the merge of one racing league collection into another.
 */
#include "Static/Racing/RacingData.h"

#include "Utils/MergeUtil/MergeUtil.h"

template RacingData& MergeUtil::Merge(RacingData&, const RacingData&);
