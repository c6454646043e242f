/*
 * Instantiates the merge of two collection catalogues for other sources.
 */
#include "Static/Museum/Collections.h"

#include "Utils/MergeUtil/MergeUtil.h"

template Collections& MergeUtil::Merge(Collections&, const Collections&);
