/*
 * Instantiates the merge of the drop catalogue, nested members included.
 */
#include "Static/Drops/Drops.h"

#include "Utils/MergeUtil/MergeUtil.h"

template Drops& MergeUtil::Merge(Drops&, const Drops&);
