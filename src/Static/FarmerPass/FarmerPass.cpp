#include "Static/FarmerPass/FarmerPass.h"

#include "Utils/MergeUtil/MergeUtil.h"

template FarmerPass& MergeUtil::Merge(FarmerPass&, const FarmerPass&);
