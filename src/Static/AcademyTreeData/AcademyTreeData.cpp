/*
 * Finishes a merged academy tree in two passes over the same map, skipping empty entries, and
 * instantiates the merge for this type.
 */
#include "Static/AcademyTreeData/AcademyTreeData.h"

#include "Utils/MergeUtil/MergeUtil.h"

void AcademyTreeData::AfterMerge()
{
    for (const auto& [id, node] : *All) {
        if (node) {
            node->StaticInitialization();
        }
    }
    for (const auto& [id, node] : *All) {
        if (node) {
            node->UpdateParents(*this);
        }
    }
}

template AcademyTreeData& MergeUtil::Merge(AcademyTreeData&, const AcademyTreeData&);
