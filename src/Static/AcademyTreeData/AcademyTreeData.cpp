#include "Static/AcademyTreeData/AcademyTreeData.h"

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
