#pragma once
// The academy tree (Game.Static.AcademyTreeData), nodes by id and code.

#include "Static/AcademyTreeData/AcademyTreeDataNode.h"
#include "Static/StaticCollectionCode.h"

class AcademyTreeData : public StaticCollectionCode<AcademyTreeDataNode> {
public:
    using StaticCollectionCode<AcademyTreeDataNode>::StaticCollectionCode;

    // Every node is initialised before any links to its parents, so the links
    // meet complete nodes.
    void AfterMerge();
};

template <>
struct MergeMembers<AcademyTreeData> {
    static constexpr std::string_view Name = "AcademyTreeData";
    static constexpr auto Members = MergeMembers<StaticCollection<AcademyTreeDataNode>>::Members;
};
