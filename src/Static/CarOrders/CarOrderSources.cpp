/*
 * Instantiates the merge that folds one set of car order sources into another.
 */
#include "Static/CarOrders/CarOrderSources.h"

#include "Utils/MergeUtil/MergeUtil.h"

template CarOrderSources& MergeUtil::Merge(CarOrderSources&, const CarOrderSources&);
