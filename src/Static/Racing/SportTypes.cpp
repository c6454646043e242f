/*
 * Instantiates the merge that folds one SportTypes collection into another.
 */
#include "Static/Racing/SportTypes.h"

#include "Utils/MergeUtil/MergeUtil.h"

template SportTypes& MergeUtil::Merge(SportTypes&, const SportTypes&);
