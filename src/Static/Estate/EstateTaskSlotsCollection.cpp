/*
 * Instantiates the merge of two slot collections in this translation unit.
 */
#include "Static/Estate/EstateTaskSlotsCollection.h"

#include "Utils/MergeUtil/MergeUtil.h"

template EstateTaskSlotsCollection& MergeUtil::Merge(EstateTaskSlotsCollection&, const EstateTaskSlotsCollection&);
