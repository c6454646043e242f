/*
 * Instantiates the merge of one order-character collection into another.
 */
#include "Static/PersOrders/PersOrders.h"

#include "Utils/MergeUtil/MergeUtil.h"

template PersOrders& MergeUtil::Merge(PersOrders&, const PersOrders&);
