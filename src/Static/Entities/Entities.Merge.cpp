// The catalogue's merge reaches every kind of entity: compiled on its own, apart
// from the catalogue's other code, it stays within a compile job's memory.
#include "Static/Entities/Entities.h"

#include "Static/Contracts/Contract.h"
#include "Utils/MergeUtil/MergeUtil.h"

// The contracts the entities link to are merged with them.
template Entities& MergeUtil::Merge(Entities&, const Entities&);
