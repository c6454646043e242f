#include "Static/FarmerPass/FarmerPass.h"

#include "Static/Museum/Collection.h"
#include "Utils/MergeUtil/MergeUtil.h"

// A season's museum collection is merged with the season.
template FarmerPass& MergeUtil::Merge(FarmerPass&, const FarmerPass&);
