/*
 * Explicitly instantiates the merge that folds one area collection into another.
 */
#include "Static/Areas/Areas.h"

#include "Utils/MergeUtil/MergeUtil.h"

template Areas& MergeUtil::Merge(Areas&, const Areas&);
