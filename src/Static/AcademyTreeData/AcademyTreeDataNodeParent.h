#pragma once
// A prerequisite of an academy node: a parent node and the level it must reach.

#include <memory>

class AcademyTreeDataNode;

struct AcademyTreeDataNodeParent {
    // Not owned: the nodes link each other both ways.
    std::weak_ptr<AcademyTreeDataNode> ParentItem;
    int NeedLevel = 0;
};
